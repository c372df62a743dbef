/*
 * Checks what the game accepts from others in its room, by letting bots send it calls and state
 * streams, both proper and forged. In most tests the game joins third, behind a bot that is the
 * master client and another that is an ordinary player. The streams are written by hand, in the
 * field order that the game reads. Calls of one bot are handled in the order of sending, so a
 * closing applyForce, whose yelp is heard, marks that everything before it has been dealt with.
 * Only then do the tests look at gold, scores and coats.
 */
#include "character/movement/move_state.h"
#include "economy/catalogue/main_characters.h"
#include "multiplayer/avatar/network_cat_material.h"
#include "multiplayer/avatar/network_player_controller.h"
#include "multiplayer/avatar/network_player_list.h"
#include "multiplayer/online_test.h"
#include "platform/physics/body.h"
#include "platform/scene/runtime.h"
#include "platform/widgets/localization.h"
#include "state/prefs_keys_main.h"
#include "support/forgery.h"
#include "support/lossy_proxy.h"

namespace qm {

// One real game, with room mates that a test speaks for.

namespace {

using enum NetworkGameState;

// The 1 is the number of the dog's view, so the dog of player 2 is addressed as {2, 1} in the
// calls and streams below.
wire::Spawn anyDog(std::vector<int> outfit = {0, -1, -1, -1, -1}) {
    return {1, MainCharacters::Instance()->character(0).characterPrefab.name, {}, NO_ROTATION, std::move(outfit)};
}

// Objects of the scene belong to no player, so NO_PLAYER takes the owner's place and the number is
// read from the component in this game.
ViewId sceneView(std::string_view object) {
    return {NO_PLAYER, componentOn<NetworkView>(object).id()};
}

// Nothing in the stream names its fields, so their order and types are the format. A swap here
// would be read as other values.
std::string roundStream(std::string_view state) {
    WireWriter out;
    out.text(state, 16);
    out.real(60);
    out.flag(true);
    out.real(1);
    return out.data();
}

// The count of snapshots goes ahead of them, with the current network time in between, and they
// follow in the order given. Without snapshots the count is 0 and the stream ends with the time.
std::string avatarStream(int score, const std::vector<NetworkPlayerSyncData>& snapshots = {}) {
    WireWriter out;
    out.integer(score);
    out.integer(0);
    out.text("Bot", 16);
    out.real(20);
    out.integer(1);
    out.integer(static_cast<int>(snapshots.size()));
    out.time(realtime().networkTime());
    for (const NetworkPlayerSyncData& snapshot : snapshots) NetworkPlayerSyncData::fields(out, snapshot);
    return out.data();
}

class RoomMate : public OnlineTest {
protected:
    // The numbers follow from the order of joining in visit: the master makes the room, the other
    // bot joins, and the game comes third, so that its dog is {3, 1}. A test that fills the room
    // in another order has to look up the view of its own dog.
    static constexpr PlayerId MASTER = 1;
    static constexpr PlayerId OTHER = 2;
    static constexpr ViewId OWN_DOG{3, 1};

    /// The player joins two bots, of which the first is the master client.
    void visit(const std::function<void(Playthrough&, RoomBot& master, RoomBot& other)>& script) {
        play(1, [&](Guest&, Playthrough& game) {
            RoomBot master = bot(), other = bot();
            master.request(roomOf("den", 6));
            other.request(wire::JoinRoom{"den"});
            master.send(anyDog());
            // This outfit has three entries instead of five, with numbers far out of the ordinary.
            // The wait for three players below therefore also shows that such a dog still appears.
            other.send(anyDog({99'999, 77, -5}));
            game.click("QuickPlay");
            waitForRoom(game);
            game.wait(3s).waitUntil("both dogs",
                                    [] { return Object::findFirst<NetworkPlayerList>()->NumPlayers() == 3; });
            script(game, master, other);
        });
    }

    /// Returns once the game has dealt with all that the bot has called: a hit is heard, and comes after the rest.
    static void hit(Playthrough& game, RoomBot& sender) {
        // Counted before the call is sent, so that a yelp from an earlier hit cannot end the wait.
        // A force of zero is enough to be heard.
        const int before = game.timesHeard("Yelp");
        sender.send(wire::RemoteCall{NO_PLAYER, OWN_DOG, "applyForce", {Vec3(0)}});
        game.waitUntil(
            "the hit", [&] { return game.timesHeard("Yelp") > before; }, 120s);
    }

    static void enter(Playthrough& game, RoomBot& master, NetworkGameState state) {
        // The update is sent again at each look, so one that gets lost or comes too early does not
        // stall the test. The comma makes the comparison the result.
        const wire::StateUpdate update{sceneView("RoundController"), roundStream(enumName(state))};
        game.waitUntil(enumName(state), [&] { return master.send(update), roundState() == state; });
    }
};

TEST_F(RoomMate, OnlyTheMasterSettlesARoundAndOnlyOnce) {
    visit([](Playthrough& game, RoomBot& master, RoomBot& other) {
        // The scores have to come before the summary that uses them, and the hit last, so that the
        // gold is read after both calls were handled. The vector holds pairs of player and score:
        // {3, 5000} gives the game's own player 5000 points.
        const auto settle = [&](RoomBot& sender) {
            const int before = PrefsKeysMain::getGold();
            sender.send(
                wire::RemoteCall{NO_PLAYER, sceneView("RoundController"), "setFinalScores", {std::vector{3, 5000}}});
            sender.send(wire::RemoteCall{NO_PLAYER, sceneView("RoundController"), "addSummaryContent", {false}});
            hit(game, sender);
            return PrefsKeysMain::getGold() - before;
        };
        EXPECT_EQ(settle(master), 0) << "there has been no round";
        enter(game, master, Round);
        // The result from the ordinary player must neither pay nor use up the round: otherwise the
        // master's, which comes next, would pay 0 instead of 375.
        EXPECT_EQ(settle(other), 0);
        EXPECT_EQ(settle(master), 375);
        EXPECT_EQ(settle(master), 0);
    });
}

TEST_F(RoomMate, EqualScoresKeepTheOrderInWhichTheMastersListRegisteredTheDogs) {
    visit([](Playthrough& game, RoomBot& master, RoomBot&) {
        enter(game, master, Round);
        const int before = PrefsKeysMain::getGold();
        // The player's own dog registered first here, and has the highest id.
        const std::vector masterSaw{1, 5000, 3, 5000, 2, 5000};
        // As pairs, the list reads player 1, player 3, player 2, each with 5000. Player 3 is
        // second in it and gets 225. An order by id would make it third, and the order of
        // registration in this game would make it first.
        master.send(wire::RemoteCall{NO_PLAYER, sceneView("RoundController"), "setFinalScores", {masterSaw}});
        master.send(wire::RemoteCall{NO_PLAYER, sceneView("RoundController"), "addSummaryContent", {false}});
        hit(game, master);
        EXPECT_EQ(PrefsKeysMain::getGold() - before, 225) << "second of three";
    });
}

TEST_F(RoomMate, OnlyTheMasterMovesOrRecoloursAnotherPlayersDog) {
    visit([](Playthrough& game, RoomBot& master, RoomBot& other) {
        NetworkPlayer& own = *NetworkPlayer::MyInstance();
        const Ref<NetworkCatMaterial> coat = own.sibling<NetworkCatMaterial>();
        // The score is set to 70 first, so that a reset which is obeyed shows as 0 and one which
        // is ignored leaves 70. The second number of the pair tells in the same way whether the
        // coat was changed, with -1 for none.
        const auto order = [&](RoomBot& sender, int material) {
            own.setScore(70);
            sender.send(
                wire::RemoteCall{NO_PLAYER, OWN_DOG, "resetPlayerToSpawnPoint", {sceneView("Spawn4").number, true}});
            sender.send(wire::RemoteCall{NO_PLAYER, OWN_DOG, "setMaterial", {material}});
            hit(game, sender);
            return std::pair(own.Score(), coat->MaterialID());
        };
        EXPECT_EQ(order(other, 2), std::pair(70, -1));
        // The reset is obeyed, but 600 is no material that exists, so the coat stays at -1 even
        // though the master asked.
        EXPECT_EQ(order(master, 600), std::pair(0, -1));
        EXPECT_EQ(order(master, 2), std::pair(0, 2));
    });
}

TEST_F(RoomMate, AStunThatEndsInTheSummaryDoesNotFreeTheDog) {
    visit([](Playthrough& game, RoomBot& master, RoomBot& other) {
        enter(game, master, Summary);
        hit(game, other);
        EXPECT_GT(game.dog().get<Body>()->velocity().y, 1) << "even the feeblest hit lifts it";
        // Gives the stun time to run out. If its end set canWalk without a look at the state of
        // the round, the dog could walk about in the summary.
        game.wait(1s);
        EXPECT_FALSE(MoveState::Instance()->canWalk);
        enter(game, master, Freerun);
        EXPECT_TRUE(MoveState::Instance()->canWalk);
    });
}

TEST_F(RoomMate, ADogThatLeavesThePlayAreaComesBackWithItsScore) {
    visit([](Playthrough& game, RoomBot&, RoomBot&) {
        const Vec3 spawn = game.dog().position();
        NetworkPlayer::MyInstance()->setScore(70);
        // Far below the floor, and so outside the play area. The master's reset in the test above
        // clears the score, but this way back has to keep the 70.
        placeDog(game, {0, -50, 0}, NO_ROTATION);
        game.wait(0.5s);
        EXPECT_LT(glm::distance(game.dog().position(), spawn), 0.2f);
        EXPECT_EQ(NetworkPlayer::MyInstance()->Score(), 70);
    });
}

TEST_F(RoomMate, AnotherDogTakesTheNewerOfTwoSnapshotsOfOneMomentAndStaysThere) {
    visit([](Playthrough& game, RoomBot&, RoomBot& other) {
        const Object& dog = Object::findFirst<NetworkPlayerList>()->GetNetworkPlayerByID(OTHER)->object();
        const double now = realtime().networkTime();
        const Vec3 newer = objectNamed("Spawn2").position();
        // Both snapshots carry the same time, so only their place in the list tells which is
        // newer: the last. A blend between the two would have a span of zero seconds to divide by.
        other.send(wire::StateUpdate{{OTHER, 1}, avatarStream(0, {{now, Vec3(0, 1, 0)}, {now, newer}})});
        // The two seconds after the arrival would show a dog that is drawn back to the older
        // snapshot.
        game.waitUntil("the dog", [&] { return glm::distance(dog.position(), newer) < 0.1f; }).wait(2s);
        EXPECT_LT(glm::distance(dog.position(), newer), 0.1f);
    });
}

TEST_F(RoomMate, AnotherDogIsAtItsSpawnPointAtOnceThoughOlderSnapshotsStillArrive) {
    visit([](Playthrough& game, RoomBot& master, RoomBot&) {
        const NetworkPlayer& player = *Object::findFirst<NetworkPlayerList>()->GetNetworkPlayerByID(MASTER);
        // Takes a spawn point other than the one of the game's own dog, so that the two dogs do
        // not collide there.
        const Object& spawn = objectNamed(
            NetworkPlayer::MyInstance()->SpawnPointID() == sceneView("Spawn1").number ? "Spawn3" : "Spawn1");
        master.send(wire::RemoteCall{
            NO_PLAYER, {MASTER, 1}, "resetPlayerToSpawnPoint", {spawn.get<NetworkView>()->id(), true}});
        // Relies on the bot's dog having no spawn point above 0 until the call arrives. The
        // position is checked right after that, with no time for a glide.
        game.waitUntil("the call", [&] { return player.SpawnPointID() > 0; });
        EXPECT_LT(glm::distance(player.object().position(), spawn.position()), 0.2f);

        // One second old and 1.5 above the spawn point. If it were replayed, the dog would end far
        // beyond the 0.2 that the last check allows.
        const NetworkPlayerSyncData stale{realtime().networkTime() - 1, spawn.position() + UP * 1.5f};
        WireWriter out;
        out.integer(2);
        out.time(stale.Timestamp);
        for (int copy = 0; copy < 2; ++copy) NetworkPlayerSyncData::fields(out, stale);
        WireReader in(out.data());
        // Handed to the controller directly, so that it is certain to come after the reset. The
        // stream holds what readState expects here: the count, the time and then the snapshots.
        player.sibling<NetworkPlayerController>()->readState(in);
        game.wait(0.5s);
        EXPECT_LT(glm::distance(player.object().position(), spawn.position()), 0.2f);
    });
}

TEST_F(RoomMate, PointsOfTheCountdownDoNotCountInTheRound) {
    visit([](Playthrough& game, RoomBot& master, RoomBot&) {
        enter(game, master, Countdown);
        // As a prop that the dog was put down on would pay.
        PointController::Instance()->addPoints(40, "Books", false);
        ASSERT_EQ(NetworkPlayer::MyInstance()->Score(), 40);
        // The change of state has to clear two counters: the points kept by this game and the
        // score that the avatar shows to the room.
        enter(game, master, Round);
        EXPECT_EQ(points(), 0);
        EXPECT_EQ(NetworkPlayer::MyInstance()->Score(), 0) << "the room would see them";
    });
}

TEST_F(RoomMate, AMuchSlowerPlayerIsTakenOutOfAQuickPlayRoom) {
    // Declared outside the lambda that fills it, since the line has to last as long as the game
    // that plays over it.
    std::optional<LossyProxy> proxy;
    beforeConnecting = [&](Guest&) {
        // Every region's address is replaced before the game connects, while the bots go straight
        // to the server and stay fast. A delay of 0.1 s makes a round trip of about 200 ms, twice
        // the limit of 100 set below.
        proxy.emplace(server.port(), 0.1, 0);
        realtime().settings.regionAddresses.fill(fmt::format("127.0.0.1:{}", proxy->port()));
        MultiplayerConfigData::setMinPingToKick(100);
    };
    visit([](Playthrough& game, RoomBot&, RoomBot&) {
        // With the 3 s that visit has waited this makes about 9, still inside the ten seconds in
        // which nobody is taken out.
        game.wait(6s);
        EXPECT_TRUE(realtime().room()) << "not within ten seconds";
        game.waitForWidget("ConnectionDialog/Message");
        EXPECT_EQ(game.label("ConnectionDialog/Message"), localize("ping kick"));
    });
}

TEST_F(RoomMate, TheMasterGivesACoatOnlyToThePlayerWhoAsksForIt) {
    play(1, [&](Guest&, Playthrough& game) {
        // No room is waiting, so quick play makes one. Here the game itself is the master, and the
        // bots have to ask it.
        game.click("QuickPlay");
        waitForRoom(game);
        RoomBot thief = bot(), owner = bot();
        const PlayerId owners = owner.request(wire::JoinRoom{realtime().room()->name});
        thief.request(wire::JoinRoom{realtime().room()->name});
        owner.send(anyDog());
        thief.send(anyDog());
        const Ref<NetworkPlayerList> players = Object::findFirst<NetworkPlayerList>();
        game.waitUntil(
            "both dogs", [&] { return players->NumPlayers() == 3; }, 120s);

        const NetworkView& ownDog = *NetworkPlayer::MyInstance()->sibling<NetworkView>();
        // Whoever sends it, the request names the owner as the one to get the coat, and the
        // owner's material is what comes back.
        const auto ask = [&](RoomBot& sender) {
            // The hit comes after the request, and is heard.
            const int before = game.timesHeard("Yelp");
            sender.send(wire::RemoteCall{NO_PLAYER, sceneView("Coats"), "requestMaterial", {owners}});
            sender.send(wire::RemoteCall{NO_PLAYER, {ownDog.ownerId(), ownDog.id()}, "applyForce", {Vec3(0)}});
            game.waitUntil(
                "the hit", [&] { return game.timesHeard("Yelp") > before; }, 120s);
            return players->GetNetworkPlayerByID(owners)->sibling<NetworkCatMaterial>()->MaterialID();
        };
        // The thief has to go first, while the owner has no coat yet. After a granted request, -1
        // could no longer show that the thief was ignored.
        EXPECT_EQ(ask(thief), -1);
        EXPECT_GE(ask(owner), 0);
        // Told to put it on; throws if it never is.
        while (owner.take<wire::Relayed<wire::RemoteCall>>().content.method != "setMaterial") {
        }
    });
}

TEST_F(RoomMate, AHundredThousandForgedCallsAndStreamsBreakNothing) {
    play(1, [&](Guest&, Playthrough& game) {
        RoomBot keeper = bot();
        // The keeper is player 1 and the game player 2, which is why {2, 1} among the forger's
        // views is the game's own dog.
        keeper.request(roomOf("den", wire::MAX_ROOM_PLAYERS));
        game.click("QuickPlay");
        waitForRoom(game);

        Forger forger(4);
        forger.states = {roundStream("Round"), roundStream("Summary"), roundStream("Countdown"),
                         avatarStream(5, {{realtime().networkTime(), Vec3(1), NO_ROTATION, Vec3(1), Vec3(1)}})};
        forger.methods = {"applyForce",
                          "resetPlayerToSpawnPoint",
                          "setMaterial",
                          "requestMaterial",
                          "initialize",
                          "addSummaryContent",
                          "setFinalScores",
                          "playAttackAnimation",
                          "playClimbAnimation",
                          "playClimbStartAnimation",
                          "playClimbEndAnimation",
                          "changeAnimationToMovement",
                          "playJumpAnimation",
                          "OnNetworkTimerComplete",
                          "crashObject"};
        const Ref<NetworkPlayerList> players = Object::findFirst<NetworkPlayerList>();
        const ViewId book{NO_PLAYER, objectNamed("Books").child(0).get<NetworkView>()->id()};

        // The first batch comes from the master client; then the game is the master.
        for (int batch = 0; batch < 20; ++batch) {
            std::optional<RoomBot> newcomer;
            // Twenty batches of 5000 packets make the hundred thousand. Once the keeper has left,
            // each batch has a newcomer with its own connection, which closes when the batch ends.
            RoomBot& vandal = batch == 0 ? keeper : newcomer.emplace(server.port(), MultiplayerConfigData::Version);
            const PlayerId id = batch == 0 ? MASTER : vandal.request(wire::JoinRoom{"den"});
            // Set anew for each batch, because the sender's id changes and its own dog should be
            // among the targets.
            forger.views = {{id, 1}, {2, 1}, sceneView("RoundController"), sceneView("Coats"), book};
            vandal.send(anyDog());
            game.waitUntil(
                "the vandal", [&] { return players->NumPlayers() == 2; }, 120s);
            for (int packet = 0; packet < 5000; ++packet) {
                wire::ClientMessage message = forger.roomMessage();
                // A made-up receiver could be somebody who is not in the room, and the call would
                // then never reach the game.
                if (auto* call = std::get_if<wire::RemoteCall>(&message)) call->receiver = NO_PLAYER;
                vandal.send(message);
                // Twenty times in a batch the game gets to work off what has arrived, while more
                // is still to come.
                if (packet % 250 == 0) game.frames();
            }
            // This leaves the room but keeps the connection, so connected() below can tell whether
            // the server has cut it.
            vandal.send(wire::LeaveRoom{});
            game.waitUntil(
                "the vandal to leave", [&] { return players->NumPlayers() == 1; }, 120s);
            EXPECT_TRUE(vandal.connected()) << "the server dropped it, and the rest of its packets";
        }
        EXPECT_TRUE(realtime().room());
        // One coordinate that is infinite or not a number spoils the length too, so this single
        // check covers all three.
        EXPECT_TRUE(std::isfinite(glm::length(game.dog().position())));
    });
}

}  // namespace

}  // namespace qm
