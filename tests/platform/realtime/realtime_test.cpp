/*
 * Runs the realtime client against a real server process, at times through proxies that delay or
 * lose datagrams, beside bots that act as other players, or against an endpoint that sends broken
 * packets. A test connects first, then joins a room, and steps frames until a condition holds.
 * Calls, streams and instantiation data that reach a Listener end up in its static list, which the
 * tests compare with what should have been let through.
 */
#include "platform/realtime/realtime.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/prefs/prefs.h"
#include "platform/realtime/network_view.h"
#include "platform/realtime/wire/endpoint.h"
#include "support/forgery.h"
#include "support/lossy_proxy.h"
#include "support/room_bot.h"
#include "support/sandbox.h"
#include "support/server_process.h"

namespace qm {
namespace {

using namespace wire;
using testing::ElementsAre;

/// Notes what reaches it.
class Listener : public Component, public StreamedState {
public:
    // Static, so that a test can read it after the object that heard something has been destroyed.
    static inline std::vector<std::string> heard;

    // One function under two names: "say" may be called over the network, "local" may not. A
    // refused "local" is therefore due to its declaration and not to the function.
    static void describe(Type<Listener>& type) { type.remote("say", &Listener::say).method("local", &Listener::say); }

private:
    void say(const std::string& word) { heard.push_back(word); }
    void onCreate() override {
        NetworkView& view = *sibling<NetworkView>();
        // Ties this component to its view's streams. The view is used unchecked, so a node with a
        // Listener needs a NetworkView as well.
        view.observe(this);
        // Spawned by player 1 with {7}, the object notes "1 made 7"; without data it notes
        // nothing.
        if (!view.instantiationData().empty())
            say(fmt::format("{} made {}", view.ownerId(), view.instantiationData()[0]));
    }
    void writeState(WireWriter& out) override { out.integer(42); }
    // The integer is left unread, since the arrival alone counts: a stream that gets through shows
    // up as "stream".
    void readState(WireReader&) override { say("stream"); }
};

class RealtimeClient : public testing::Test {
protected:
    RealtimeClient() {
        runtime().types().add<Listener>();
        realtime().templates = [](const std::string& name) {
            // Any name but "dog" gives an empty node.
            return name == "dog" ? Node::parse("{NetworkView: {}, Listener: {}}", "dog") : Node();
        };
    }

    /// The network keeps real time.
    void until(std::string_view what, const std::function<bool()>& holds) {
        // While the condition fails, the comma expression sleeps 2 ms and then yields false, which
        // gives the other threads and processes time between frames.
        game.waitUntil(
            what, [&] { return holds() || (std::this_thread::sleep_for(2ms), false); }, 240s);
    }
    void connect() {
        realtime().connectToBestRegion("test");
        until("a connection", [] { return realtime().connectedAndReady(); });
    }
    // Needs a finished connection, so connect() comes first.
    void join(const std::string& name) {
        realtime().joinRoom(name);
        until("the room", [] { return realtime().room() != nullptr; });
    }

    // Declared before the game, whose settings take the server's address, and so destroyed after
    // it.
    ServerProcess server{{"--region", "jp"}};
    Sandbox game{{.network = {.server = server.address(), .offline = false}}};
};

TEST_F(RealtimeClient, TakesTheRegionWithTheBestPingAndRemembersIt) {
    const LossyProxy detour(server.port(), 0.4, 0);
    auto& addresses = realtime().settings.regionAddresses;
    addresses.fill(fmt::format("127.0.0.1:{}", detour.port()));
    // Asia alone is reached directly. The other regions go through the detour, which holds
    // datagrams for 0.4 s each way, so asia has the best ping.
    addresses[static_cast<int>(RegionCode::asia)] = server.address();
    connect();
    EXPECT_EQ(realtime().region(), RegionCode::asia);
    EXPECT_EQ(prefs().getString(Realtime::BEST_REGION_KEY), "asia");

    realtime().disconnect();
    EXPECT_EQ(realtime().state(), Realtime::State::Disconnecting);
    // Disconnecting takes effect over a frame; without one the next attempt would begin in the
    // Disconnecting state.
    game.frames();
    const LossyProxy secondDetour(server.port(), 0.4, 0);
    addresses[static_cast<int>(RegionCode::us)] = fmt::format("127.0.0.1:{}", secondDetour.port());
    // By ping asia would win again. The remembered region is taken all the same, and twice 0.4 s
    // on its line gives the 800 ms expected below.
    realtime().rememberBestRegion(RegionCode::us);
    connect();
    EXPECT_EQ(realtime().region(), RegionCode::us);
    EXPECT_GE(realtime().roundTripTime(), 800);
}

TEST_F(RealtimeClient, ALossyLineStaysButADeadServerIsGivenUpWithinTwoSeconds) {
    // A quarter of all datagrams lost each way, and nothing to send but what keeps the connection alive.
    const LossyProxy lossy(server.port(), 0.05, 0.25f);
    realtime().settings.regionAddresses.fill(fmt::format("127.0.0.1:{}", lossy.port()));
    // As the game does: now and then, every greeting of an attempt is lost.
    until("a connection", [] {
        if (realtime().state() == Realtime::State::Disconnected) realtime().connectToBestRegion("test");
        return realtime().connectedAndReady();
    });
    realtime().createRoom("den", {.maxPlayers = 2}, "");
    until("the room", [] { return realtime().room() != nullptr; });
    // Twelve seconds of frames, cut short if the room is lost.
    for (const double end = steadySeconds() + 12; steadySeconds() < end && realtime().room();) {
        game.frames();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(realtime().room());
    // Shows that the line really was bad while the room held.
    EXPECT_GT(lossy.datagramsLost(), 50);

    server.kill();
    const double killedAt = steadySeconds();
    until("the loss", [] { return realtime().state() == Realtime::State::Disconnected; });
    // until() itself would wait up to 240 s, so the two seconds are checked here.
    EXPECT_LT(steadySeconds() - killedAt, 2.0);
}

TEST_F(RealtimeClient, OnOneServerTheRegionIsThatServersOwn) {
    connect();
    // The fixture starts the server with "--region jp".
    EXPECT_EQ(realtime().region(), RegionCode::jp);
}

TEST_F(RealtimeClient, APauseHoldsObjectsAndCallsInOrderAndDropsStreams) {
    RoomBot other(server.port());
    other.request(CreateRoom{"den", "", {.maxPlayers = 3}});
    // The bot made the room and is player 1, so its first object is view {1, 1}, which the
    // messages below address.
    other.send(Spawn{1, "dog", {}, NO_ROTATION, {7}});
    connect();
    const Ref<Object> scene = game.load("[{name: Scene, NetworkView: {}}]");
    // Pauses inside the event of joining, before the dog that is already in the room can be handed
    // out.
    realtime().joinedRoom.subscribe(scene->get<NetworkView>().get(), [] { realtime().setDispatchPaused(true); });
    join("den");

    // Waits until the client is in the room, so that what follows is sent to it as well.
    other.take<PlayerEntered>();
    other.send(StateUpdate{{1, 1}, "old"});
    other.send(RemoteCall{NO_PLAYER, {1, 1}, "say", {std::string("hello")}});
    other.send(LeaveRoom{});
    // No frame runs, as during a long load, and for longer than a silent client is put up with.
    std::this_thread::sleep_for(Endpoint::TIMEOUT + 2s);
    game.frames(3);
    EXPECT_THAT(Listener::heard, ElementsAre());
    EXPECT_FALSE(scene->get<NetworkView>()->isMine());

    realtime().setDispatchPaused(false);
    game.frames();
    // One frame delivers the spawn, the call and the leaving in the order sent. The state update
    // would have added "stream", but it was dropped.
    EXPECT_THAT(Listener::heard, ElementsAre("1 made 7", "hello"));
    EXPECT_TRUE(realtime().connectedAndReady());
    // The scene's view passes to the client once the handling of the bot's leaving is no longer
    // held back.
    EXPECT_TRUE(scene->get<NetworkView>()->isMine());
    EXPECT_FALSE(Object::findFirst<Listener>()) << "the leaver's object has gone";
}

TEST_F(RealtimeClient, OnlyTheOwnerMayCallAndOnlyWhatIsDeclaredRemote) {
    RoomBot other(server.port());
    other.request(CreateRoom{"den"});
    connect();
    join("den");
    realtime().instantiate("dog", {}, NO_ROTATION, {});
    EXPECT_EQ(other.take<Relayed<Spawn>>().content.templateName, "dog");

    const auto call = [&](ViewId view, const char* method, std::vector<Argument> arguments) {
        other.send(RemoteCall{NO_PLAYER, view, method, std::move(arguments)});
    };
    other.send(Spawn{1, "dog"});
    // Each call up to the last breaks one rule: another player's object, a method not declared
    // remote, a wrong argument type, a missing argument, an unknown view.
    call({2, 1}, "say", {std::string("not its object")});
    call({1, 1}, "local", {std::string("not remote")});
    call({1, 1}, "say", {1.5f});
    call({1, 1}, "say", {});
    call({1, 9}, "say", {std::string("no such object")});
    // The valid call goes last: messages arrive in order, so once "fine" is heard the others have
    // been dealt with.
    call({1, 1}, "say", {std::string("fine")});
    until("the last call", [] { return !Listener::heard.empty(); });
    EXPECT_THAT(Listener::heard, ElementsAre("fine"));
}

TEST_F(RealtimeClient, StreamsGoOutAtTheSetRate) {
    RoomBot other(server.port());
    other.request(CreateRoom{"den"});
    connect();
    join("den");
    realtime().sendRate = 10;
    const Ref<Object> dog = realtime().instantiate("dog", {}, NO_ROTATION, {});
    // Ten updates a second for 3 s make the 30 expected below.
    game.wait(3s);
    dog->destroy();
    // The second dog's updates carry another view number, and the first of them ends the counting
    // loop. The half second after this gives it time to send one.
    realtime().instantiate("dog", {}, NO_ROTATION, {});
    game.wait(0.5s);

    int updates = 0;
    while (other.take<Relayed<StateUpdate>>().content.view.number == 1) ++updates;
    EXPECT_NEAR(updates, 30, 2);
}

TEST_F(RealtimeClient, SurvivesAHundredThousandBrokenPacketsFromItsServer) {
    // Port 0 lets the system pick a free one.
    const std::unique_ptr<Endpoint> rogue = Endpoint::listen({"127.0.0.1", 0}, 1);
    realtime().settings.regionAddresses.fill(fmt::format("127.0.0.1:{}", rogue->port()));
    const auto say = [&](const ServerMessage& message) { rogue->send(0, encode(message).value()); };
    realtime().connectToBestRegion("test");
    until("the client's call", [&] { return !rogue->exchange().empty(); });
    say(Welcome{});
    // The rogue must be serviced on every pass, or its greeting would not go out; the comma keeps
    // only the second result.
    until("a connection", [&] { return rogue->exchange(), realtime().connectedAndReady(); });
    realtime().joinRoom("den");
    say(RoomJoined{"den", {}, {1, 2}, 3});

    Forger forger(3);
    // Names that Listener declares, so that some forged calls can get as far as an object.
    forger.methods = {"say", "local"};
    for (int batch = 0; batch < 100; ++batch) {
        for (int packet = 0; packet < 1000; ++packet) rogue->send(0, {forger.brokenServerMessage()});
        // Waiting for an empty backlog after every thousand packets keeps the queue from growing
        // to all hundred thousand.
        until("the batch to arrive", [&] { return rogue->exchange(), rogue->backlog(0) == 0; });
    }
    EXPECT_TRUE(realtime().connectedAndReady());
    EXPECT_FALSE(Listener::heard.empty()) << "nothing got as far as an object";
}

}  // namespace

}  // namespace qm
