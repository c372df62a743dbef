/*
 * Plays rounds with one to three real games on one server, where the same test body runs for each
 * guest and branches on its index: 0 is Ada, 1 is Bo and 2 is Cy. The guests keep in step through
 * meet and share, so a branch must not skip a meeting that the others wait at. The tests follow a
 * round from the countdown over points and hits to the results and the gold, and compare what the
 * guests saw. Some of them kill the master or spoil the line, to see that clock and result hold.
 */
#include "character/animation/animation_manager.h"
#include "character/movement/move_state.h"
#include "economy/catalogue/main_characters.h"
#include "multiplayer/avatar/network_cat_material.h"
#include "multiplayer/avatar/network_player_controller.h"
#include "multiplayer/avatar/network_player_list.h"
#include "multiplayer/network_points.h"
#include "multiplayer/online_test.h"
#include "multiplayer/round/network_timer.h"
#include "platform/physics/body.h"
#include "platform/physics/layers.h"
#include "platform/realtime/wire/endpoint.h"
#include "platform/widgets/label.h"
#include "state/prefs_keys_main.h"
#include "support/lossy_proxy.h"
#include "world/breakables/custom_fracture.h"

namespace qm {
namespace {

using enum NetworkGameState;
using testing::ContainsRegex;
using testing::Each;
using testing::HasSubstr;

class OnlineRound : public OnlineTest {
protected:
    // For two guests only: 1 - 0 gives Bo to Ada, and 1 - 1 gives Ada to Bo. A third guest would
    // get the index -1.
    static NetworkPlayer& rivalOf(const Guest& guest, Playthrough& game) {
        return avatarNamed(game, NAMES[1 - guest.index()]);
    }

    /// Plays the round out, checks that everybody sees the same results, and returns them with the gold that was paid.
    static std::pair<std::string, int> finishRound(Guest& guest, Playthrough& game) {
        skipToLastSeconds(guest, game);
        // Read after the skip and before the results, so that the difference is the pay for this
        // round alone.
        const int goldBefore = PrefsKeysMain::getGold();
        const std::string results = waitForResults(game);
        for (const std::string& seen : guest.share(game, results)) {
            EXPECT_TRUE(seen.empty() || seen == results) << seen << "against\n" << results;
        }
        return {results, PrefsKeysMain::getGold() - goldBefore};
    }
};

void expectLockedCountdown(Playthrough& game) {
    waitForState(game, Countdown);
    game.wait(1s);
    const Vec3 start = game.dog().position();
    // W would move the dog if the countdown did not hold it. A second of waiting and half a second
    // of W take the label from 3 to 2 or 1.
    game.hold(Key::W, 0.5s);
    EXPECT_LT(glm::distance(game.dog().position(), start), 0.05f);
    EXPECT_THAT(game.label("BigLabel"), testing::AnyOf("2", "1"));
}

/// Puts the dog on the first spawn point, or a little ahead of it, and waits until the rival's is seen at the other.
void faceOff(Playthrough& game, const NetworkPlayer& rival, bool inFront) {
    const Object& place = objectNamed("Spawn1");
    // The two guests pass opposite values of inFront and so end 0.9 apart. Both dogs take the
    // rotation of the spawn point, so the one behind looks at the back of the one in front.
    const auto spot = [&](bool front) { return place.pointToWorld({0, 0, front ? 0.9f : 0}); };
    game.waitUntil("the rival", [&] {
        // In every frame, since the rival's dog may bump into it on its way.
        placeDog(game, spot(inFront), place.rotation());
        return glm::distance(rival.object().position(), spot(!inFront)) < 0.1f;
    });
}

// A prop has to pass both tests. One that was shoved but paid nothing is out of place, and one
// that has scored does not count even if it lies where it began.
std::size_t propsInPlace() {
    return std::ranges::count_if(Object::findAll<Points>(), [](const Ref<Points>& prop) {
        return !prop->hasScored() && glm::distance(prop->object().position(), prop->StartPosition()) < 0.05f;
    });
}

Object& firstBook() {
    return objectNamed("Books").child(0);
}

void pushFirstBook(Playthrough& game) {
    // The product with (1, 0, 1) drops the book's height, so the dog stands on the floor, 0.8
    // behind the book and facing it. Holding W then runs into it.
    placeDog(game, firstBook().position() * Vec3(1, 0, 1) - FORWARD * 0.8f, NO_ROTATION);
    game.hold(Key::W, 0.45s).waitUntil("points", [] { return PointController::Instance()->Points() > 0; });
}

TEST_F(OnlineRound, TwoPlayARoundArePaidAndGetTheirPropsBack) {
    play(2, [&](Guest& guest, Playthrough& game) {
        const bool isAda = guest.index() == 0;
        // The results below admit no names but Ada and Bo, so the test would fail if this one
        // reached the room.
        realtime().playerName = "never.sent@example.org";
        guest.setPace(2);
        quickPlay(guest, game);
        // Counted before anything is touched, as the measure for the rampage and for the clean-up
        // before the next round.
        const std::size_t allProps = Object::findAll<Points>().size();
        expectLockedCountdown(game);

        waitForState(game, Round);
        NetworkPlayer& own = *NetworkPlayer::MyInstance();
        NetworkPlayer& rival = rivalOf(guest, game);
        const auto coatOf = [](NetworkPlayer& player) { return player.sibling<NetworkCatMaterial>()->MaterialID(); };
        EXPECT_NE(own.SpawnPointID(), rival.SpawnPointID());
        EXPECT_GT(glm::distance(own.object().position(), rival.object().position()), 0.8f);
        // The smaller of the two is at least 0 only if both dogs have a coat, since -1 stands for
        // none.
        EXPECT_GE(std::min(coatOf(own), coatOf(rival)), 0);
        EXPECT_NE(coatOf(own), coatOf(rival));
        guest.meet(game);

        if (isAda) pushFirstBook(game);
        if (isAda) game.waitUntil("the book to score", [] { return firstBook().get<Points>()->hasScored(); });
        if (!isAda) game.waitUntil("Ada's score", [&] { return rival.Score() > 0; }).wait(2s);
        guest.meet(game);
        // Only the game whose dog pushed the book marks it as scored. The credit below is shared:
        // both games name player 1, who is Ada.
        EXPECT_EQ(firstBook().get<Points>()->hasScored(), isAda);
        game.waitUntil("the book's credit", [] { return firstBook().get<NetworkPoints>()->LastPlayerID() == 1; });

        faceOff(game, rival, isAda);
        guest.meet(game);
        const int beforeHit = points();
        if (isAda) {
            // Ada learns of the hit over the network, so each effect is waited for: the push, the
            // lost control, the swipe of the rival's dog and the end of the stun.
            game.waitUntil("the hit", [&] { return glm::length(game.dog().get<Body>()->velocity()) > 6; });
            EXPECT_FALSE(MoveState::Instance()->canWalk);
            game.waitUntil("the swipe", [&] { return rival.sibling<AnimationManager>()->isPlayingAttackAnimation; });
            game.waitUntil(
                "the stun's end", [] { return MoveState::Instance()->canWalk; }, 2s);
        } else {
            game.press(Key::F);
            // The points for a hit are counted in the striker's own game, so Bo does not wait for
            // Ada's to answer.
            EXPECT_GE(points() - beforeHit, 100);
        }
        guest.meet(game);

        guest.setPace(Guest::USUAL_PACE);
        rampage(game, 1000);
        guest.meet(game);
        // Less than all but five means that at least six props have scored or been moved.
        EXPECT_LT(propsInPlace(), allProps - 5);

        const auto [results, gold] = finishRound(guest, game);
        EXPECT_THAT(results, ContainsRegex("^1\\. (Ada|Bo): [0-9]+\\+350\n2\\. (Ada|Bo): [0-9]+\\+150\n$"));
        // The first colon belongs to the winner's line and the last to the loser's. The conversion
        // skips the space and stops at the plus, so "1. Ada: 900+350" gives 900.
        EXPECT_GE(std::stoi(results.substr(results.find(':') + 1)), std::stoi(results.substr(results.rfind(':') + 1)));
        EXPECT_EQ(gold, results.starts_with("1. " + own.Nickname()) ? 350 : 150);

        // The next round follows by itself, and it has to begin with every prop back, no pieces
        // lying about and all scores at 0.
        waitForState(game, Round);
        EXPECT_EQ(propsInPlace(), allProps);
        EXPECT_EQ(std::ranges::count(Object::findAll<Body>(), layerNamed("Chunks"),
                                     [](const Ref<Body>& body) { return body->object().layer(); }),
                  0);
        EXPECT_EQ(own.Score() + rival.Score() + points(), 0);
        guest.meet(game);
        // Bo pushes the same book this time. The helper waits for points, so this shows that the
        // book can score again after Ada's push in the last round.
        if (!isAda) pushFirstBook(game);
        guest.meet(game);
    });
}

TEST_F(OnlineRound, ALateJoinerCatchesUpAndTheRoundOutlivesItsMaster) {
    play(3, [&](Guest& guest, Playthrough& game) {
        constexpr int MASTER = 1;
        constexpr int LATE = 2;
        // Chosen before the game joins, so that the late guest can check that Bo's dog arrives
        // with its hat and Ada's without one.
        if (guest.index() == MASTER) PrefsKeys::setSelectedStuff(PrefsKeys::StuffType::Hat, 0);
        quickPlay(guest, game, MASTER);
        if (guest.index() != LATE) waitForState(game, Round);
        if (guest.index() == MASTER) {
            pushFirstBook(game);
            Object::findFirst<customFracture>()->fractureObject();
        }
        guest.meet(game);
        game.wait(4s);
        const auto bookPlace = [] {
            return fmt::format("{:.2f} {:.2f}", firstBook().position().x, firstBook().position().z);
        };
        // The shared texts come back in the order of the guests. Only Bo's entry is read, so the
        // others may give an empty one.
        const std::string pushedTo = guest.share(game, guest.index() == MASTER ? bookPlace() : "")[MASTER];
        const auto wholeBreakables = [] { return std::to_string(Object::findAll<customFracture>().size()); };
        const std::string leftWhole = guest.share(game, wholeBreakables())[MASTER];

        if (guest.index() == LATE) {
            game.click("QuickPlay");
            waitForRoom(game);
            waitForState(game, Round);
            EXPECT_TRUE(avatarNamed(game, "Bo").object().findBelow("hat"));
            EXPECT_FALSE(avatarNamed(game, "Ada").object().findBelow("hat"));
            // Starts from the book's own position to keep its height, since the text holds only x
            // and z. Rounding to two decimals shifts each by 0.005 at most, well within the 0.1
            // allowed.
            Vec3 expected = firstBook().position();
            std::sscanf(pushedTo.c_str(), "%f %f", &expected.x, &expected.z);
            EXPECT_LT(glm::distance(firstBook().position(), expected), 0.1f);
            EXPECT_GT(glm::distance(firstBook().position(), firstBook().get<Points>()->StartPosition()), 0.1f);
            game.wait(3s);
            // Between 20 and 59 seconds: the late guest has the clock of the running round and not
            // a fresh one at 01:00.
            EXPECT_THAT(game.label("Timer"), ContainsRegex("^00:[2-5][0-9]$"));
            EXPECT_THAT(game.screenText(), HasSubstr(". Bo\n"));
            EXPECT_GT(avatarNamed(game, "Bo").Score(), 0);
            EXPECT_EQ(wholeBreakables(), leftWhole);
        }
        guest.meet(game);
        // From here on two guests are left, and the others notice it only when the server gives
        // the lost player up.
        if (guest.index() == MASTER) guest.die();

        if (guest.index() == 0) rampage(game, 1000);
        const Ref<NetworkPlayerList> players = Object::findFirst<NetworkPlayerList>();
        game.waitUntil(
            "the master to be given up", [&] { return players->NumPlayers() == 2; }, 120s);
        EXPECT_EQ(realtime().isMaster(), guest.index() == 0);
        guest.share(game, "");

        skipToLastSeconds(guest, game);
        const int goldBefore = PrefsKeysMain::getGold();
        const std::string results = waitForResults(game);
        // Ada gets 375, the first prize for three, although only two are left to be listed. Cy's
        // line has no plus, and so no gold is paid there.
        EXPECT_THAT(results, ContainsRegex("^1\\. Ada: [0-9]+\\+375\n2\\. Cy: [0-9]+\n$")) << "three have played";
        EXPECT_EQ(PrefsKeysMain::getGold() - goldBefore, guest.index() == 0 ? 375 : 0);
        EXPECT_EQ(guest.share(game, results)[LATE], results);
    });
}

TEST_F(OnlineRound, WhenTheMastersProcessIsKilledTheClockStandsStillForLessThanTwoSeconds) {
    play(3, [&](Guest& guest, Playthrough& game) {
        constexpr int MASTER = 1;
        // One guest joins at a time and all meet after each, which fixes the order: Bo first and
        // so the master, then Ada, then Cy. Ada is therefore next in line.
        for (const int turn : {MASTER, 0, 2}) {
            if (guest.index() == turn) {
                game.click("QuickPlay");
                waitForRoom(game);
            }
            guest.meet(game);
        }
        waitForState(game, Round);
        // At the pace of real time, since that is what the network keeps.
        guest.setPace(1);
        game.wait(1s);
        guest.meet(game);
        if (guest.index() == MASTER) guest.die();

        const Ref<NetworkTimer> timer = Object::findFirst<NetworkTimer>();
        const float leftAtKill = timer->timeLeft();
        const double killedAt = wire::steadySeconds();
        double lastChange = killedAt;
        double longestStill = 0;
        // Watches for five seconds of real time, not of game time. Each change of the clock ends
        // one stretch of standing still, and the longest stretch is kept.
        for (float seen = leftAtKill; wire::steadySeconds() < killedAt + 5;) {
            game.frames();
            if (timer->timeLeft() == seen) continue;
            seen = timer->timeLeft();
            longestStill = std::max(longestStill, wire::steadySeconds() - lastChange);
            lastChange = wire::steadySeconds();
        }
        // The stretch that is still open at the end counts too. A clock that stopped for good
        // never reaches the line above, and would otherwise pass with 0.
        longestStill = std::max(longestStill, wire::steadySeconds() - lastChange);
        EXPECT_LT(longestStill, 2.0);
        EXPECT_EQ(Object::findFirst<NetworkPlayerList>()->NumPlayers(), 2);
        EXPECT_EQ(realtime().isMaster(), guest.index() == 0);
        EXPECT_EQ(roundState(), Round);
        // The new master carries on from the last clock that it heard, which a busy machine may have heard late.
        EXPECT_NEAR(leftAtKill - timer->timeLeft(), 5, 1) << "the clock has run on";
        guest.meet(game);
    });
}

TEST_F(OnlineRound, TheMastersCountdownShowsThreeTwoOneAndItsClockStartsAtTheFullTime) {
    play(1, [&](Guest&, Playthrough& game) {
        createRoom(game, "den");
        waitForRoom(game);
        // Taken before the mate joins, so that no beep of the countdown can be missed.
        const int beepsBefore = game.timesHeard("beep_one");
        RoomBot mate = bot();
        mate.request(wire::JoinRoom{"den"});
        mate.send(wire::Spawn{
            1, MainCharacters::Instance()->character(0).characterPrefab.name, {}, NO_ROTATION, {0, -1, -1, -1, -1}});
        const auto counter = [&] { return game.shows("BigLabel") ? game.label("BigLabel") : std::string(); };
        waitForState(game, Countdown);
        // The first empty entry gives back() something to compare with. Only changes are added, so
        // a number that stays for many frames is listed once.
        std::vector<std::string> shown{""};
        while (roundState() == Countdown) {
            game.frames();
            if (counter() != shown.back()) shown.push_back(counter());
        }
        EXPECT_THAT(shown, testing::ElementsAre("", "3", "2", "1", ""));
        EXPECT_EQ(game.timesHeard("beep_one") - beepsBefore, 3);
        ASSERT_EQ(roundState(), Round);
        // The loop above ends with the first frame that is no longer in the countdown, so not even
        // a second may be gone from the clock.
        EXPECT_EQ(componentOn<Label>("Timer").text(), "01:00") << "in the round's first frame";
    });
}

TEST_F(OnlineRound, OverABadLineAllSeeTheSameResultThoughPointsComeToTheLastMoment) {
    std::optional<LossyProxy> proxy;
    beforeConnecting = [&](Guest&) {
        // A delay of 0.15 s in each direction and a loss of five datagrams in a hundred. The
        // checks on the round trip and on the datagrams lost show that the line really was this
        // bad.
        proxy.emplace(server.port(), 0.15, 0.05f);
        realtime().settings.regionAddresses.fill(fmt::format("127.0.0.1:{}", proxy->port()));
    };
    play(2, [&](Guest& guest, Playthrough& game) {
        quickPlay(guest, game);
        waitForState(game, Round);
        rampage(game, 1000);
        guest.meet(game);
        EXPECT_GE(realtime().roundTripTime(), 300);
        EXPECT_GT(rivalOf(guest, game).sibling<NetworkPlayerController>()->replayDelay(), 0.3);

        skipToLastSeconds(guest, game);
        const int goldBefore = PrefsKeysMain::getGold();
        // Neck and neck: each believes that it is ahead.
        while (roundState() == Round) {
            // The frame number grows, so the score rises up to the round's last frame, and the
            // newest value is still on its way to the other guest when time is up. The guests
            // agree only if the result is not worked out by each from what it has heard.
            NetworkPlayer::MyInstance()->setScore(20'000 + static_cast<int>(Time::frame()));
            game.frames();
        }
        const std::string results = waitForResults(game);
        EXPECT_THAT(guest.share(game, results), Each(results));
        // Chance decides who wins, so the order is left open: one guest must have the 350 and the
        // other the 150.
        EXPECT_THAT(guest.share(game, std::to_string(PrefsKeysMain::getGold() - goldBefore)),
                    testing::UnorderedElementsAre("350", "150"));
        EXPECT_GT(proxy->datagramsLost(), 20);
    });
}

TEST_F(OnlineRound, ATieGoesToWhoJoinedFirst) {
    play(2, [&](Guest& guest, Playthrough& game) {
        quickPlay(guest, game);
        waitForState(game, Round);
        // Nobody scores, so both stand at 0 and only the order of joining can put Ada first. No
        // points also means no pay: the lines have no plus, and the gold stays as it was.
        const auto [results, gold] = finishRound(guest, game);
        EXPECT_EQ(results, "1. Ada: 0\n2. Bo: 0\n");
        EXPECT_EQ(gold, 0);
    });
}

}  // namespace

}  // namespace qm
