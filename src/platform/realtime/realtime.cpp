/*
 * Keeps the client's connection, its room and the networked objects in it. Each frame `beginFrame`
 * moves what the link has received into `undispatched` and hands it to the `handle` overloads,
 * which change the state and raise the events; `afterLateSteps` sends the state of this client's
 * own views. Requests made offline are answered through the same queue, so both modes take one
 * path. A link that has ended is reported only when the queue is empty, and what other players
 * send is checked against the room's members first.
 */
#include "platform/realtime/realtime.h"

#include <algorithm>

#include "platform/prefs/prefs.h"
#include "platform/realtime/link.h"
#include "platform/realtime/network_view.h"
#include "platform/scene/assembly.h"

namespace qm {
namespace {

/// A pause that lets more than this pile up has lost the connection.
constexpr std::size_t MOST_UNDISPATCHED = 50'000;

std::string addressesOf(const RealtimeSettings& settings) {
    std::string addresses;
    for (const std::string& address : settings.regionAddresses) addresses.append(address).append(" ");
    return addresses;
}

/// The remembered region alone, while the regions are where they were when it was remembered.
std::optional<RegionCode> rememberedRegion(const RealtimeSettings& settings) {
    const std::optional<RegionCode> remembered = parseEnum<RegionCode>(prefs().getString(Realtime::BEST_REGION_KEY));
    if (!remembered || prefs().getString(Realtime::BEST_REGION_ADDRESSES_KEY) == addressesOf(settings)) {
        return remembered;
    }
    prefs().deleteKey(Realtime::BEST_REGION_KEY);
    return std::nullopt;
}

std::vector<Link::Candidate> candidatesFor(const RealtimeSettings& settings) {
    const std::optional<RegionCode> remembered = rememberedRegion(settings);
    std::vector<Link::Candidate> candidates;
    for (int index = 0; index < REGION_COUNT; ++index) {
        const auto region = static_cast<RegionCode>(index);
        const std::optional<ServerAddress> address = ServerAddress::parse(settings.regionAddresses[index]);
        // Bit `index` of the mask enables a region: with 5, binary 101, regions 0 and 2 are on and
        // 1 is off.
        if (!address || !(settings.enabledRegions >> index & 1)) continue;
        // Discards the candidates found so far. A remembered region that is disabled or has no
        // valid address never gets here, and the others are tried instead.
        if (region == remembered) return {{region, *address}};
        // The preferred one goes first because Link dials an address only once, under the first
        // region that has it.
        candidates.insert(region == settings.preferredRegion ? candidates.begin() : candidates.end(),
                          {region, *address});
    }
    return candidates;
}

bool isStream(const wire::ServerMessage& message) {
    return std::holds_alternative<wire::Relayed<wire::StateUpdate>>(message);
}

}  // namespace

Realtime::Realtime(const NetworkOptions& options) : hasNetwork(!options.offline) {
    settings.server = options.server;
    settings.regionAddresses.fill(options.server);
}

Realtime::~Realtime() = default;

// The connection

void Realtime::connectToBestRegion(const std::string& gameVersion) {
    if (connection != State::Disconnected) return;
    connection = State::Connecting;
    // Without a network the list is empty, which ends the link at once, so the failure is reported
    // by `finishConnection` like any other.
    std::vector<Link::Candidate> candidates = hasNetwork ? candidatesFor(settings) : std::vector<Link::Candidate>();
    triedRegion.reset();
    if (candidates.size() == 1 && enumName(candidates.front().region) == prefs().getString(BEST_REGION_KEY)) {
        triedRegion = candidates.front().region;
    }
    link = std::make_unique<Link>(std::move(candidates), gameVersion);
}

void Realtime::rememberBestRegion(RegionCode best) {
    prefs().setString(BEST_REGION_KEY, std::string(enumName(best)));
    prefs().setString(BEST_REGION_ADDRESSES_KEY, addressesOf(settings));
}

void Realtime::disconnect() {
    if (connection == State::Disconnected) return;
    connection = State::Disconnecting;
    playsAlone = false;
    link.reset();
    // Leaves the `disconnected` event to `finishConnection`, which `beginFrame` calls. With the
    // link gone, `takeIn` no longer touches this flag.
    linkEnded = true;
    undispatched.clear();
    forgetRoom();
}

void Realtime::setOfflineMode(bool on) {
    if (on == playsAlone) return;
    disconnect();
    if (!on) return;
    playsAlone = true;
    // Takes back the end that `disconnect` has just announced, so no `disconnected` follows.
    linkEnded = false;
    connection = State::Connected;
}

int Realtime::roundTripTime() const {
    return link ? roundToInt(link->roundTrip() * 1000) : 0;
}

double Realtime::networkTime() const {
    return link ? link->serverTime() : Time::real();
}

void Realtime::beginFrame() {
    takeIn();
    // What a notice asks for is answered on a later frame, even when the answer is known at once.
    for (std::size_t due = undispatched.size(); due > 0 && !undispatched.empty() && !dispatchPaused; --due) {
        // Out of the queue before it is handled, since a handler may disconnect, which clears the
        // queue. That is also why the loop tests for an empty one.
        const wire::ServerMessage message = std::move(undispatched.front());
        undispatched.pop_front();
        std::visit([this](const auto& alternative) { handle(alternative); }, message);
    }
    if (linkEnded && undispatched.empty() && !dispatchPaused) finishConnection();
}

void Realtime::takeIn() {
    if (!link) return;
    linkEnded = !link->receive(undispatched);
    // A stream that had waited would only replay the past.
    if (dispatchPaused) std::erase_if(undispatched, isStream);
    if (undispatched.size() <= MOST_UNDISPATCHED) return;
    link.reset();
    linkEnded = true;
    undispatched.clear();
}

void Realtime::finishConnection() {
    // The state is reset before any event, so a handler sees a closed connection and may start a
    // new one.
    const State before = std::exchange(connection, State::Disconnected);
    linkEnded = false;
    link.reset();
    forgetRoom();
    if (before == State::Connecting) {
        // The region may be gone, and another may answer. One that was chosen meanwhile stands.
        const std::optional<RegionCode> tried = std::exchange(triedRegion, std::nullopt);
        if (tried && prefs().getString(BEST_REGION_KEY) == enumName(*tried)) prefs().deleteKey(BEST_REGION_KEY);
        return connectFailed(hasNetwork ? "no server answered" : "there is no network");
    }
    if (before == State::Connected) connectionLost("the server stopped answering");
    disconnected();
}

bool Realtime::send(const wire::ClientMessage& message) {
    std::optional<wire::Packet> packet = wire::encode(message);
    if (packet && link) link->send(std::move(*packet));
    // Tells whether the message could be encoded, not whether it left: offline there is no link
    // and a valid message still gives true.
    return packet.has_value();
}

void Realtime::handle(const wire::Welcome& welcome) {
    connection = State::Connected;
    currentRegion = welcome.region;
    // A region that was chosen while this connection was being made stands.
    if (!prefs().hasKey(BEST_REGION_KEY)) rememberBestRegion(currentRegion);
    connected();
    joinedLobby();
}

// Rooms

void Realtime::createRoom(const std::string& name, const RoomOptions& options, const std::string& lobby) {
    request(wire::CreateRoom{name, lobby, options}, createRoomFailed);
}

void Realtime::joinRoom(const std::string& name) {
    request(wire::JoinRoom{name}, joinRoomFailed);
}

void Realtime::joinRandomRoom(const std::string& lobby, const std::string& filter) {
    request(wire::JoinRandomRoom{lobby, filter}, randomJoinFailed);
}

void Realtime::request(const wire::ClientMessage& message, Event<int, std::string>& failure) {
    if (!inLobby() || pendingRequest) return;
    // Marks the request as open, which turns further ones away, and holds the event to raise if it
    // is refused.
    pendingRequest = &failure;
    const auto* creation = std::get_if<wire::CreateRoom>(&message);
    if (!send(message)) {
        // Queued rather than raised here, so the caller never gets its answer from within its own
        // call.
        undispatched.push_back(wire::RoomRefused{RoomError::INVALID_REQUEST, "The request is not valid"});
    } else if (playsAlone && creation) {
        undispatched.push_back(wire::RoomJoined{creation->name, creation->options.properties, {}, 1});
    } else if (playsAlone) {
        undispatched.push_back(wire::RoomRefused{RoomError::DOES_NOT_EXIST, "There are no rooms offline"});
    }
}

void Realtime::leaveRoom() {
    if (!currentRoom) return;
    send(wire::LeaveRoom{});
    // Does not wait for the server. Messages of the old room that arrive before the next one find
    // no members and are ignored.
    forgetRoom();
}

void Realtime::forgetRoom() {
    currentRoom.reset();
    pendingRequest = nullptr;
    dispatchPaused = false;
}

bool Realtime::isInRoom(PlayerId player) const {
    return currentRoom && std::ranges::count(currentRoom->players, player) > 0;
}

void Realtime::handle(const wire::RoomJoined& joined) {
    if (!std::exchange(pendingRequest, nullptr)) return;
    currentRoom = {joined.name, joined.properties, joined.playersBefore};
    currentRoom->players.push_back(joined.newcomer);
    ownId = joined.newcomer;
    // Restarts with the room; the first object gets 1, as 0 means an unassigned number to
    // NetworkView.
    objectsCreated = 0;
    joinedRoom();
}

void Realtime::handle(const wire::RoomRefused& refusal) {
    // Cleared before the event, so that its handler can make a new request at once.
    if (const auto* failure = std::exchange(pendingRequest, nullptr)) (*failure)(refusal.code, refusal.message);
}

void Realtime::handle(const wire::PlayerEntered& notice) {
    if (!currentRoom || isInRoom(notice.player) || currentRoom->players.size() >= wire::MAX_ROOM_PLAYERS) return;
    currentRoom->players.push_back(notice.player);
    playerEntered(notice.player);
}

void Realtime::handle(const wire::PlayerLeft& notice) {
    if (!isInRoom(notice.player) || notice.player == ownId) return;
    // Off the list before the event, while the player's objects go only after it, so handlers can
    // still find them.
    std::erase(currentRoom->players, notice.player);
    playerLeft(notice.player);
    destroyObjectsOf(notice.player);
}

// Networked objects

Ref<Object> Realtime::instantiate(const std::string& templateName, Vec3 position, Quat rotation,
                                  std::vector<int> data) {
    const wire::Spawn spawn{++objectsCreated, templateName, position, rotation, std::move(data)};
    // Before whatever its creation steps send.
    if (currentRoom) send(spawn);
    return build(ownId, spawn);
}

Ref<Object> Realtime::build(PlayerId creator, const wire::Spawn& spawn) {
    const Node description = templates ? templates(spawn.templateName) : Node();
    const ViewId id{creator, spawn.number};
    // A second spawn under the same id would take the first one's place in `views`.
    if (!description || findView(id)) return {};

    Assembly assembly;
    assembly.addScene(description.withItems({description}));
    Object& top = assembly.top().child(0);
    top.setLocalPose(spawn.position, spawn.rotation, top.localScale());
    // Before the object comes to life, when the view registers under its id. The template's top
    // object must carry a NetworkView.
    top.get<NetworkView>()->assign(id, spawn.data);
    return assembly.bringToLife({}).front();
}

void Realtime::destroyObjectsOf(PlayerId player) {
    for (const auto& [id, view] : views) {
        if (view && id.creator == player && player != NO_PLAYER) view->object().destroy();
    }
}

Ref<NetworkView> Realtime::findView(ViewId id) const {
    const auto entry = views.find(id);
    return entry == views.end() ? Ref<NetworkView>() : entry->second;
}

void Realtime::handle(const wire::Relayed<wire::Spawn>& relayed) {
    // The sender becomes the creator, so a peer can only spawn under its own id. This client's own
    // objects were built when it asked for them.
    if (isInRoom(relayed.sender) && relayed.sender != ownId) build(relayed.sender, relayed.content);
}

void Realtime::handle(const wire::Relayed<wire::StateUpdate>& relayed) {
    const Ref<NetworkView> view = findView(relayed.content.view);
    if (!view || !isInRoom(relayed.sender) || view->ownerId() != relayed.sender || view->isMine()) return;
    view->readStream(relayed.content.state);
}

void Realtime::handle(const wire::Relayed<wire::RemoteCall>& relayed) {
    const Ref<NetworkView> view = findView(relayed.content.view);
    if (view && isInRoom(relayed.sender)) view->receive(relayed.sender, relayed.content);
}

void Realtime::afterLateSteps() {
    if (!currentRoom || dispatchPaused || !Time::reached(Time::real(), nextStreamTime)) return;
    const double period = 1.0 / std::max(sendRate, 1);
    // Keeps the beat without making up for missed ones. With a period of 0.1 and 5.00 due, a frame
    // at 5.03 sets 5.10; after a stall until 9.00 it sets 9.00, so one update follows at once, not
    // forty.
    nextStreamTime = std::max(nextStreamTime, Time::real() - period) + period;
    for (const auto& [id, view] : views) {
        if (!view || !view->isMine()) continue;
        if (std::optional<std::string> state = view->writeStream()) send(wire::StateUpdate{id, std::move(*state)});
    }
}

}  // namespace qm
