#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/core/node.h"
#include "platform/core/service.h"
#include "platform/network_options.h"
#include "platform/realtime/wire/messages.h"
#include "platform/scene/event.h"
#include "platform/scene/system.h"

namespace qm {

class Link;
class NetworkView;

struct RealtimeSettings {
    /// The game's own server, "HOST" or "HOST:PORT", which a region without a rooms server of its own uses.
    std::string server;
    /// "HOST" or "HOST:PORT" for each `RegionCode`: at first, all are the game's one server.
    std::array<std::string, REGION_COUNT> regionAddresses;
    /// Bit n stands for region n.
    int enabledRegions = (1 << REGION_COUNT) - 1;
    /// Wins among regions that share an address when the server names none of them.
    RegionCode preferredRegion = RegionCode::eu;
};

/// The room that the player is in.
struct RoomInfo {
    std::string name;
    RoomProperties properties;
    std::vector<PlayerId> players;  ///< in the order of joining

    /// Nothing when it is missing, or of the other type.
    template <class T>
    std::optional<T> property(std::string_view key) const {
        const T* value = std::get_if<T>(findProperty(properties, key));
        return value ? std::optional(*value) : std::nullopt;
    }
};

/// The client of the rooms server. Requests return at once; notices, remote calls and streams arrive at the start of a
/// later frame, in order. What belongs to a single networked object is in `NetworkView`.
class Realtime : public System, public Service<Realtime> {
public:
    enum class State { Disconnected, Connecting, Connected, Disconnecting };

    /// The preference in which the best region is remembered.
    static constexpr const char* BEST_REGION_KEY = "RealtimeBestRegion";
    /// The regions' addresses when it was remembered: once they move, the regions are measured again.
    static constexpr const char* BEST_REGION_ADDRESSES_KEY = "RealtimeBestRegionAddresses";

    explicit Realtime(const NetworkOptions& options);
    ~Realtime();

    // The connection.

    State state() const { return connection; }
    bool connectedAndReady() const { return connection == State::Connected; }
    /// To the remembered best region while that is enabled, else to the enabled one with the best ping, which is then
    /// remembered. A remembered region that does not answer is forgotten, so the next attempt measures them all again.
    /// Does nothing unless disconnected.
    void connectToBestRegion(const std::string& gameVersion);
    void rememberBestRegion(RegionCode best);
    /// Leaves the room too. The notice follows on a later frame.
    void disconnect();
    /// Plays without a server: it counts as connected, and a room is the player's alone.
    void setOfflineMode(bool on);
    bool offlineMode() const { return playsAlone; }

    /// That of the last connection; `none` before the first.
    RegionCode region() const { return currentRegion; }
    /// In milliseconds.
    int roundTripTime() const;
    /// Seconds on a clock that all players of a room share.
    double networkTime() const;

    // Rooms. A request is ignored unless `inLobby`, or while another awaits its answer.

    bool inLobby() const { return connectedAndReady() && !currentRoom; }
    /// Without a name, the server assigns one in lower case.
    void createRoom(const std::string& name, const RoomOptions& options, const std::string& lobby);
    void joinRoom(const std::string& name);
    /// docs/multiplayer.md gives the filter's grammar.
    void joinRandomRoom(const std::string& lobby, const std::string& filter);
    void leaveRoom();

    /// Null outside a room.
    const RoomInfo* room() const { return currentRoom ? &*currentRoom : nullptr; }
    /// The player's number in the room, or in the last one.
    PlayerId localPlayer() const { return ownId; }
    PlayerId master() const { return currentRoom ? currentRoom->players.front() : NO_PLAYER; }
    bool isMaster() const { return currentRoom && master() == ownId; }

    /// While paused, as between joining a room and the start of its level, notices and calls wait, streams are neither
    /// read nor written, and the connection stays alive.
    void setDispatchPaused(bool paused) { dispatchPaused = paused; }
    bool isDispatchPaused() const { return dispatchPaused; }

    // Networked objects.

    /// Creates an object here, on the other peers, and on those who join later. Its `NetworkView` has its owner and
    /// `data` before any creation step runs. Empty for a name that `templates` does not know.
    Ref<Object> instantiate(const std::string& templateName, Vec3 position, Quat rotation, std::vector<int> data);
    /// On this peer. Every peer does so by itself for a player who leaves.
    void destroyObjectsOf(PlayerId player);

    RealtimeSettings settings;
    /// Stream updates a second.
    int sendRate = 15;
    /// It may be an account's e-mail address, so it never leaves this machine by itself.
    std::string playerName;
    /// The object that a template's name stands for, written as in a scene file; nothing for any other name. Peers can
    /// create only what this describes.
    std::function<Node(const std::string&)> templates;

    // Notices. A failure carries a cause, or a `RoomError` and a message.

    Event<> connected;
    Event<> joinedLobby;
    Event<std::string> connectFailed;
    /// Followed by `disconnected`.
    Event<std::string> connectionLost;
    Event<> disconnected;
    Event<> joinedRoom;
    Event<int, std::string> createRoomFailed;
    Event<int, std::string> joinRoomFailed;
    Event<int, std::string> randomJoinFailed;
    Event<PlayerId> playerEntered;
    /// The room no longer lists the player, whose objects go at the end of the frame.
    Event<PlayerId> playerLeft;

private:
    friend class NetworkView;

    void beginFrame() override;
    void afterLateSteps() override;

    void takeIn();
    void finishConnection();
    void forgetRoom();
    void request(const wire::ClientMessage& message, Event<int, std::string>& failure);
    bool send(const wire::ClientMessage& message);

    void handle(const wire::Welcome& welcome);
    void handle(const wire::TimeReply&) {}
    void handle(const wire::RoomJoined& joined);
    void handle(const wire::RoomRefused& refusal);
    void handle(const wire::PlayerEntered& notice);
    void handle(const wire::PlayerLeft& notice);
    void handle(const wire::Relayed<wire::Spawn>& relayed);
    void handle(const wire::Relayed<wire::StateUpdate>& relayed);
    void handle(const wire::Relayed<wire::RemoteCall>& relayed);

    bool isInRoom(PlayerId player) const;
    Ref<Object> build(PlayerId creator, const wire::Spawn& spawn);
    Ref<NetworkView> findView(ViewId id) const;

    const bool hasNetwork;
    std::unique_ptr<Link> link;
    State connection = State::Disconnected;
    bool playsAlone = false;
    bool linkEnded = false;
    std::optional<RegionCode> triedRegion;  // the remembered one alone, while connecting
    RegionCode currentRegion = RegionCode::none;

    std::deque<wire::ServerMessage> undispatched;
    bool dispatchPaused = false;
    Event<int, std::string>* pendingRequest = nullptr;  // how it will be told if it fails

    std::optional<RoomInfo> currentRoom;
    PlayerId ownId = NO_PLAYER;
    int objectsCreated = 0;
    std::map<ViewId, Ref<NetworkView>> views;
    double nextStreamTime = 0;
};

inline Realtime& realtime() {
    return Realtime::get();
}

}  // namespace qm
