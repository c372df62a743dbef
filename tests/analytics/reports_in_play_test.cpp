/*
 * Plays the whole game, through menus, challenges, shop, sign-in and an online round, and compares
 * what the sinks received and what the counters hold afterwards. Taking reports from a
 * ReportReader empties it, so a test first takes and drops the lines of its setup, then takes once
 * after the step it measures and filters that one list as often as needed. Tests that compare
 * several launches run each in separateRun and carry results between them in files or on a test
 * server. Expected lists are in order and complete, so an extra line fails a test just as a
 * lacking one does.
 */
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "analytics/sinks/game_analytics_spawner.h"
#include "flow/levels/levels.h"
#include "flow/scoring/point_controller.h"
#include "platform/core/files.h"
#include "state/prefs_keys.h"
#include "state/prefs_keys_analytics.h"
#include "state/prefs_keys_main.h"
#include "state/prefs_keys_multiplayer.h"
#include "support/account_visit.h"
#include "support/online_party.h"
#include "support/playthrough.h"
#include "support/report_reader.h"
#include "support/separate_run.h"
#include "support/shop_visit.h"
#include "support/test_backend.h"

namespace qm {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* HOME = "House_0_0";
// A new player's first version is the running one, so both fields hold the same number.
const std::string VERSIONS = R"(appVersion="2000_" firstAppVersion="2000_")";

/// Lets the clock run out on a score that is worth two stars.
void finishChallenge(Playthrough& game) {
    // The wait ends shortly before the clock does, so the points are set while the challenge is
    // still running. The popup must then appear within three seconds, once the time is up.
    game.wait(119s);
    PointController::Instance()->setPoints(6000);
    game.waitForWidget("RecordPopup", 3s);
}

// Works on a copy, so the caller can go on using the full list. A | in the pattern separates
// alternatives, although it also separates the fields of a web line: "Enabled|launchedFirst" drops
// lines that contain either word.
Reports without(Reports reports, const std::string& pattern) {
    std::erase_if(reports, testing::Matches(ContainsRegex(pattern)));
    return reports;
}

// Compares a literal prefix, so a | stands for itself here: "web BrainCloud|Merge" does not let
// the BrainCloudLogin lines through.
Reports startingWith(std::string_view start, Reports reports) {
    std::erase_if(reports, [&](const std::string& line) { return !line.starts_with(start); });
    return reports;
}

TEST(ReportsInPlay, AFirstStartAnnouncesTheSwitchesAndASecondDoesNot) {
    // The folder outlives both launches and carries the player's stored data from the first to the
    // second.
    const TemporaryFolder data;
    const Reports firstStart = {
        "web behaviour|gameflow|GameflowReportingEnabled|1",
        "web behaviour|sceneLaunched|sceneReportingEnabled|1",
        "web behaviourReportingEnabled|behaviourReportingEnabled|behaviourReportingEnabled|1",
        "web social|SocialReportingEnabled|SocialReportingEnabled|1",
        "web starsReportingEnabled|starsReportingEnabled|starsReportingEnabled|1",
        "web starsReportingEnabledV2|starsReportingEnabledV2|starsReportingEnabledV2|1",
        "web TimeMilestone|TimeMilestoneReportingEnabled|2000|1",
        "engine ReportingEnabled gameflow=true behaviour=true scenes=false stars=true leaderboards=false "
        "timeMilestones=true " +
            VERSIONS,
        "game design|Gameflow2:Launched:SCENE:Connect",
        R"(engine SceneOpen sceneName="Connect")",
        "web behaviour|sceneLaunched|Connect_launchedFirst|1",
        "game design|Gameflow2:Launched:SCENE:MainMenu",
        R"(engine SceneOpen sceneName="MainMenu")",
        "web behaviour|sceneLaunched|MainMenu_launchedFirst|1",
    };
    for (const int launch : {1, 2}) {
        // Clears just the reports, so the reader finds the lines of the current launch alone. The
        // stored counters stay, and they are what makes the second launch differ from the first.
        std::filesystem::remove_all(data.path() / "analytics");
        separateRun([&] {
            Playthrough game = Playthrough::atMenu({.dataFolder = data.path()});
            game.wait(1s);
            // The second launch drops the eight lines with Enabled, the engine's summary among
            // them, and the two with launchedFirst. Of 14 lines four remain: two for Connect and
            // two for MainMenu.
            EXPECT_THAT(ReportReader().take(),
                        ElementsAreArray(launch == 1 ? firstStart : without(firstStart, "Enabled|launchedFirst")));
            EXPECT_EQ(PrefsKeysMain::getLaunchCnt(), launch);
            // Passing through two scenes must leave a single service object, or lines could be
            // sent twice.
            EXPECT_EQ(Object::findAll<GameAnalyticsService>().size(), 1u);
        });
    }
}

TEST(ReportsInPlay, AFinishedChallengeLeavesExactlyItsReportsAndCounters) {
    ReportReader reports;
    // Runs as the preparation of the challenge. It fixes the dog, whose name appears in later
    // lines, and throws away what was sent up to then, so the next list begins with the Loading
    // scene.
    const auto chooseDog = [&] {
        PrefsKeys::setSelectedStuff(PrefsKeys::StuffType::Character, 0);
        reports.take();
    };
    // The time is 0.0 even for timeChallengeFinished, because that line goes out before the
    // challenge's time is added to the total. The closing Score line already shows the 120 or so
    // seconds.
    const auto gameflow = [](std::string_view step) {
        return fmt::format(R"(engine Score level="House_0_0" flowType="{}" isFirstTime=true value=1 )", step) +
               "totalTimePlayed=0.0 " + VERSIONS;
    };
    const auto firstStars = [](int stars) {
        return fmt::format(R"(engine StarsAchievedFirstTime level="House_0_0" stars={} attempts=1 )", stars) +
               R"(character="Biscuit" )" + VERSIONS;
    };

    Playthrough game = Playthrough::inChallenge(HOME, {.prepare = chooseDog});
    const Reports started = {
        "game design|Gameflow2:Launched:SCENE:Loading",
        R"(engine SceneOpen sceneName="Loading")",
        "web behaviour|sceneLaunched|Loading_launchedFirst|1",
        "game design|Gameflow2:Launched:SCENE:Home",
        R"(engine SceneOpen sceneName="Home")",
        "web behaviour|sceneLaunched|Home_launchedFirst|1",
        gameflow("launched"),
        "game design|Gameflow:House_0_0:Launched",
        "game design|Gameflow2:Launched:LEVEL:House_0_0",
        "web gameflow|House_0_0|_launchedFirst|1",
        "web Specials|PuppyFood|0openLevel|0",
        R"(engine PuppyFoodOnce gameplayTime=0 step="0openLevel")",
        "game design|SpecialOnce:PuppyFood:0openLevel|0.0",
        R"(engine PuppyFood gameplayTime=0 step="0openLevel")",
        "game design|Special:PuppyFood:0openLevel|0.0",
        gameflow("timeChallengeStarted"),
        "web gameflow|House_0_0|_TCStartedFirst|1",
        "game progression|Start|TimeChallenge|House_0_0|1",
        "game design|Gameflow:House_0_0:StartedTC",
        "game design|Gameflow2:StartedTC:House_0_0",
    };
    EXPECT_THAT(reports.take(), ElementsAreArray(started));

    finishChallenge(game);
    // Built after the challenge has ended, since the gold line reads the current amount from the
    // preferences. That works because the player began with no gold. Plain strings must match in
    // full, while StartsWith leaves open the dog's strength and the exact time. Two stars at once
    // send the lines for one star and for two.
    const std::vector<testing::Matcher<std::string>> finished = {
        gameflow("timeChallengeFinished"),
        "web gameflow|House_0_0|_TCFinishedFirst|1",
        "game progression|Complete|TimeChallenge|House_0_0|6000",
        "game design|Gameflow:House_0_0:CompletedTC:Succeeded",
        "game design|Gameflow2:CompletedTC:Succeeded:House_0_0",
        "web 1StarAchievedFirstTime|House_0_0|firstTimeStars|1",
        firstStars(1),
        "web 2StarsAchievedFirstTime|House_0_0|firstTimeStars|1",
        firstStars(2),
        StartsWith("web StarsAttempts0|House_0_0|0001_success|"),  // and the dog's strength
        StartsWith("web StarsAttempts0|House_0_0|0001_attempt|"),
        "game resource|Source|Gems|2.0|TimeChallege|Home",
        fmt::format("game resource|Source|Gold|{}.0|TimeChallege|Home", PrefsKeysMain::getGold()),
        StartsWith(R"(engine Score level="House_0_0" score=6000 record=0 isRecord=true attempts=1 )"
                   R"(character="Biscuit" totalTimePlayed=12)"),
    };
    EXPECT_THAT(reports.take(), ElementsAreArray(finished));

    EXPECT_EQ(PrefsKeysMain::getLevelsLoaded(), 1);
    EXPECT_EQ(PrefsKeys::getTimeChallengesStarted(), 1);
    EXPECT_EQ(PrefsKeys::getTimeChallengesFinished(), 1);
    EXPECT_EQ(PrefsKeys::getTotalPointsTimeChallenge(), 6000);
    // The wait of 119 seconds and the time until the popup make about 122; the tolerance covers
    // the steps in between.
    EXPECT_NEAR(PrefsKeysMain::getTotalTimePlayed(), 122, 3);
    EXPECT_EQ(PrefsKeysMain::getTotalGoldCollected(), PrefsKeysMain::getGold());
    EXPECT_EQ(PrefsKeysMain::getTotalGemsCollected(), 2);
    // The two sinks count the same events under keys that differ by a prefix, so both have to hold
    // 1 for the three steps. With the empty prefix the last key is
    // "gameflowHouse_0_0_TCFinishedTotal".
    for (const std::string sink : {"", "corvel"}) {
        for (const char* step : {"launched", "TCStarted", "TCFinished"}) {
            const std::string counter = sink + "gameflowHouse_0_0_" + step + "Total";
            EXPECT_EQ(PrefsKeysAnalytics::getEventsReported(counter), 1) << counter;
        }
    }
}

TEST(ReportsInPlay, APurchaseLeavesExactlyItsReportsAndCounters) {
    Playthrough game;
    // Browsing comes before the reader is emptied, so the lines sent on the way to the collar are
    // not part of the comparison.
    browseTo(enterShop(game, 1000, 55), "CollarsTab", "Bow Tie");
    ReportReader reports;
    reports.take();

    const std::string player = " totalTimePlayed=0.0 " + VERSIONS;
    game.click("Buy");
    EXPECT_EQ(reports.take(), (Reports{R"(engine ItemPurchased category="collar" name="Bow Tie")" + player,
                                       "game resource|Sink|Gold|400.0|collar|Bow Tie",
                                       "game design|BuyItem:collar:Bow Tie", "web buyItem|collar|Bow Tie|1"}));
    // The collar was bought with one click, but this dog costs gems and has a question to confirm
    // first.
    browseTo(game, "DogsTab", "Pepper").click("OnShow").click("BuyQuestion/Yes");
    EXPECT_EQ(reports.take(), (Reports{R"(engine ItemPurchased category="character" name="Pepper")" + player,
                                       "game resource|Sink|Gems|50.0|character|Pepper",
                                       "game design|BuyItem:character:Pepper", "web buyItem|character|Pepper|1"}));

    using Category = PrefsKeysMain::PurchaseCategory;
    // 1000 - 400 leaves 600 gold, and further down 55 - 50 leaves 5 gems. The dog was paid in
    // gems, so the total of gold spent equals the part spent on collars.
    EXPECT_EQ(PrefsKeysMain::getGold(), 600);
    EXPECT_EQ(PrefsKeysMain::getTotalGoldSpent(), 400);
    EXPECT_EQ(PrefsKeysMain::getTotalGoldSpentDetailed(Category::Collar), 400);
    EXPECT_EQ(PrefsKeysMain::getGems(), 5);
    EXPECT_EQ(PrefsKeysMain::getTotalGemsSpentDetailed(Category::Character), 50);
}

TEST(ReportsInPlay, ASignInLeavesExactlyItsReportsAndCounters) {
    const TestBackend server;
    // The account has to be on the server before the player signs in; its 900 gold appear below
    // under LoginServerAccount.
    saveRichAccount(server);
    Playthrough game = Playthrough::atMenu({.network = server.network()});
    openSignIn(settle(game));
    ReportReader reports;
    reports.take();
    signInAsRexAfterATypo(game);

    const Reports sent = reports.take();
    // First is kept apart for tries, failures and successes. The second try is therefore no longer
    // a first, while its result is, being the first success.
    EXPECT_THAT(startingWith("engine Merge", sent),
                ElementsAre("engine MergeAccTry isFirst=true",
                            R"(engine MergeAccResult isSuccess=false isFirst=true reasonCode="reason 40307")",
                            "engine MergeAccTry isFirst=false",
                            R"(engine MergeAccResult isSuccess=true isFirst=true reasonCode="reason 0")"));
    // The same rule seen from the web: MergeAccountFirst comes once each for Try, Fail and
    // Success, so the second try sends its MergeAccountTry line alone.
    EXPECT_THAT(
        startingWith("web BrainCloud|Merge", sent),
        ElementsAre("web BrainCloud|MergeAccountFirst|Try|1", "web BrainCloud|MergeAccountTry|Try|1",
                    "web BrainCloud|MergeAccountFirst|Fail|1", "web BrainCloud|MergeAccountFail|Fail|1",
                    "web BrainCloud|MergeAccountFailErrors|reason 40307|1", "web BrainCloud|MergeAccountTry|Try|1",
                    "web BrainCloud|MergeAccountFirst|Success|1", "web BrainCloud|MergeAccountSuccess|Success|1"));
    EXPECT_THAT(startingWith("web BrainCloudLogin", sent),
                ElementsAre("web BrainCloudLogin|LoginLocalAccount|TimePlayed|0",
                            "web BrainCloudLogin|LoginLocalAccount|MultiplayerTimePlayed|0",
                            "web BrainCloudLogin|LoginLocalAccount|totalGems|0",
                            "web BrainCloudLogin|LoginLocalAccount|totalGold|0",
                            "web BrainCloudLogin|LoginServerAccount|TimePlayed|0",
                            "web BrainCloudLogin|LoginServerAccount|MultiplayerTimePlayed|0",
                            "web BrainCloudLogin|LoginServerAccount|totalGems|0",
                            "web BrainCloudLogin|LoginServerAccount|totalGold|900"));
    EXPECT_THAT(startingWith("engine AuthEmail", sent),
                ElementsAre("engine AuthEmailTry isFirst=true",
                            R"(engine AuthEmailResult isSuccess=true isFirst=true reasonCode="reason 0")"));
    // The sign-in, and the authentication that follows it, each read the files and the properties.
    EXPECT_EQ(startingWith("web BrainCloud|Read", sent).size(), 8u);
    // The total catches lines that none of the prefixes above select.
    EXPECT_EQ(sent.size(), 42u);
    EXPECT_EQ(PrefsKeysAnalytics::getEventsReported("BrainCloudMergeAccount__Try"), 2);
    EXPECT_EQ(PrefsKeysAnalytics::getEventsReported("BrainCloudMergeAccount__Success"), 1);
}

/// The first player founded the room, and has left it; the second joined, and is still there.
void expectRoundEvents(const Reports& engineEvents, bool isFirst) {
    // These are regular expressions, with .* over times and pings that vary from run to run. The
    // list for the second player refers to entries by index, so inserting a line here means
    // adjusting the indexes below.
    const std::vector<const char*> ofFirst = {
        "AttemptedStartGame CreateGame=false isQuickPlay=true regionCode=\"eu\"",
        "JoinQuickplayFailure .* error=\"No match found\"",
        "AttemptCreateQuickPlay ",
        "StartGameSuccess CreateGame=true isQuickPlay=true .* Level=\"House_0_0\"",
        "SceneOpen sceneName=\"Loading\"",
        "SceneOpen sceneName=\"Home\"",
        "PlayerWaitForOthers success=true .* levelName=\"House_0_0\"",
        "Score level=\"House_0_0\" flowType=\"launched\"",
        "PlayerLeftMultiplayerGame time=.* hasSomeoneJoied=true",
        "SceneOpen sceneName=\"CatCustomization\"",
    };
    // The second player finds the room at once and stays in it, so the failed join, the creation,
    // the leaving and the last scene are absent.
    const std::vector<const char*> ofSecond = {
        ofFirst[0], "StartGameSuccess CreateGame=false isQuickPlay=true", ofFirst[4], ofFirst[5], ofFirst[6],
        ofFirst[7],
    };
    std::vector<testing::Matcher<std::string>> expected;
    for (const char* pattern : isFirst ? ofFirst : ofSecond) expected.push_back(ContainsRegex(pattern));
    EXPECT_THAT(engineEvents, ElementsAreArray(expected));
}

void expectRoundWebHits(Reports hits, bool isFirst) {
    std::vector<testing::Matcher<std::string>> expected;
    // Matches from the start of a line and leaves the end open, because many hits end in a
    // measured time or ping.
    const auto expect = [&](const std::string& start) { expected.push_back(StartsWith("web " + start)); };

    expect("MultiplayerFirstContact|FistTimeInMultiplayer|QuickPlayClicked|1");
    using Steps = std::vector<const char*>;
    // The founder first fails to find a room and then creates one, which takes four steps; the
    // other player needs two.
    for (const char* step :
         isFirst ? Steps{"TryJoin", "JoinFailure", "TryCreate", "CreateSuccess"} : Steps{"TryJoin", "JoinSuccess"}) {
        expect(fmt::format("MultiplayerBehaviourFlow|QuickPlay{}|First|", step));
        // The comparison goes through std::string because two const char pointers would compare
        // addresses and not text. The 2 is the number of players, and this hit comes between the
        // general one and the one for the region.
        if (step == std::string("JoinSuccess")) expect("MultiplayerBehaviourFlow|QuickPlayJoinSuccess|FirstPlayers|2");
        expect(fmt::format("MultiplayerBehaviourFlow_eu|QuickPlay{}|First|", step));
    }
    expect("behaviour|sceneLaunched|Loading_launchedFirst|1");
    expect("behaviour|sceneLaunched|Home_launchedFirst|1");
    // Two groups with three labels make six hits, the general ones before those of the region.
    for (const char* group : {"", "eu_"}) {
        for (const char* label : {"Total", "House_0_0", "QuickPlay"}) {
            expect(fmt::format("MultiplayerPlayerWaiting|{}SomeoneJoined|{}|", group, label));
        }
    }
    expect("gameflow|House_0_0|_launchedFirst|1");
    // These hits belong to leaving the game, which just the first player has done by now.
    for (const char* label : {"WithOthers|2", "WithOthersPing", "eu_WithOthers|2", "eu_WithOthersPing"}) {
        if (isFirst) expect(fmt::format("Multiplayer|PlayerLeftGame|{}", label));
    }

    // It is only sent for a ping of a millisecond or more.
    std::erase_if(hits, testing::Matches(HasSubstr("TotalPing")));
    EXPECT_THAT(hits, ElementsAreArray(expected));
}

void expectRoundCounters(bool hasWon) {
    using Keys = PrefsKeysMultiplayer;
    const int wins = hasWon ? 1 : 0;
    EXPECT_EQ(Keys::getMultiplayerGamesStarted(), 2) << "the level's statistics count the visit too";
    EXPECT_EQ(Keys::getMultiplayerRoundsStarted(), 1);
    EXPECT_EQ(Keys::getMultiplayerRoundsCompleted(), 1);
    EXPECT_EQ(Keys::getMultiplayerRoundsWon(), wins);

    const LevelPrefs home = PrefsKeys::loadLevelData(Levels::Instance()->firstLevelParams);
    // Comparing tuples checks the four counters of the level together. Here the visit counts once,
    // where the overall number of games above is 2.
    EXPECT_EQ(std::tuple(home.gamesStartedMultiplayer, home.roundsStartedMultiplayer, home.roundsFinishedMultiplayer,
                         home.roundsWonMultiplayer),
              std::tuple(1, 1, 1, wins));
}

TEST(ReportsInPlay, AMultiplayerRoundLeavesExactlyItsReportsAndCounters) {
    OnlineParty party;
    // The body runs for both guests, and the index decides which expectations apply: guest 0
    // founds the room, wins and leaves it.
    party.play(2, [&](Guest& guest, Playthrough& game) {
        const bool isAda = guest.index() == 0;
        ReportReader reports;
        reports.take();
        OnlineParty::quickPlay(guest, game);
        waitForState(game, NetworkGameState::Round);
        // Nobody scores, so the round goes to Ada, who joined first.
        skipToLastSeconds(guest, game);
        waitForResults(game);
        // Both guests reach this call and the one at the end. Placed inside one of the branches
        // below, a call would be made by one guest alone.
        guest.meet(game);
        if (isAda) game.press(Key::Escape).click("LeaveRoom").waitForScene("CatCustomization");
        // The one who stays waits until the round has given way to free running, so the reports
        // are taken in a settled state.
        if (!isAda) waitForState(game, NetworkGameState::Freerun);

        const Reports sent = reports.take();
        expectRoundEvents(startingWith("engine ", sent), isAda);
        expectRoundWebHits(startingWith("web ", sent), isAda);
        expectRoundCounters(isAda);
        guest.meet(game);
    });
}

TEST(ReportsInPlay, TheFirstMilestoneComesAfterFiveMinutesAndOnlyOnce) {
    // The two times lie on either side of the milestone at 300 seconds. Separate runs keep the
    // milestone stored by one from silencing the other.
    for (const float stored : {299.0f, 301.0f}) {
        separateRun([&] {
            ReportReader reports;
            const auto prepare = [&] { PrefsKeysMain::setTotalTimePlayed(stored); };
            Playthrough game = Playthrough::inLevel(HOME, {.prepare = prepare});
            const auto milestones = [&] { return reports.take("game design|TimeMilestone"); };
            const Reports first = {"game design|TimeMilestone:0005 min:Free|0.0"};

            // From 299 the player has really passed 300 by now, but the stored time still says
            // 299, and the check goes by the stored one. From 301 this check sends the milestone.
            game.wait(16s);
            EXPECT_EQ(milestones(), stored > 300 ? first : Reports()) << "at the regular check, from " << stored;
            // Another round of checking must not repeat the milestone from 301, nor send one from
            // 299 while the stored time stands still.
            game.wait(15s);
            EXPECT_THAT(milestones(), IsEmpty());
            // A pause stores the time played so far, which the next check then sees.
            game.click("Pause").click("Resume").wait(16s);
            // From 299 the pause has stored at least 299 + 16 + 15 = 330 seconds, so the milestone
            // is due. From 301 it was sent before and must not return.
            EXPECT_EQ(milestones(), stored > 300 ? Reports() : first) << "after a pause, from " << stored;
        });
    }
}

TEST(ReportsInPlay, ASwitchThatTheServerTurnsOffSilencesExactlyItsReports) {
    const TestBackend server;
    const TemporaryFolder notes;
    // A launch has a process of its own, so it leaves what it sent in a file.
    const auto sentWith = [&](const std::map<std::string, std::string>& properties) {
        server.setProperties(properties);
        separateRun([&] {
            ReportReader reports;
            Playthrough game =
                Playthrough::inChallenge(HOME, {.network = server.network(), .prepare = [&] { reports.take(); }});
            finishChallenge(game);
            // A failing ASSERT_TRUE returns without a value, which suits this inner lambda but not
            // the outer one, as that returns a list. Joining by line breaks lets the loop below
            // recover one report per line, and an empty list gives an empty file and again an
            // empty list.
            ASSERT_TRUE(writeFile(notes.path() / "sent", fmt::to_string(fmt::join(reports.take(), "\n"))));
        });
        Reports sent;
        std::ifstream lines(notes.path() / "sent");
        for (std::string line; std::getline(lines, line);) sent.push_back(line);
        return sent;
    };
    // The run without properties is the yardstick: the later expectations are this list with the
    // gated lines taken out.
    const Reports everything = sentWith({});

    // Pairs a property with a pattern for the lines it must silence. The ^ belongs to the first
    // alternative alone, so "^web " drops the web sink's lines while the other words are looked
    // for anywhere in a line.
    const std::pair<const char*, const char*> switches[] = {
        {"ANALYTICS_REPORT_STARS", "AchievedFirstTime|StarsAttempts"},
        {"ANALYTICS_REPORTING_ENABLED", "^web |SCENE|SceneOpen|StarsAchieved|PuppyFood"},
    };
    for (const auto& [property, gated] : switches) {
        const Reports others = without(everything, gated);
        // Makes sure that the pattern removes something. If it matched nothing, a switch without
        // effect would pass the comparison below.
        ASSERT_LT(others.size(), everything.size()) << property;
        EXPECT_THAT(sentWith({{property, "0"}}), ElementsAreArray(others)) << property;
    }
}

TEST(ReportsInPlay, AChallengeIsPlayedAndPaidWhenNoSinkCanBeWritten) {
    const TemporaryFolder data;
    // A plain file takes the name of the reports' folder, so the folder cannot be created and the
    // sinks have nowhere to write.
    ASSERT_TRUE(writeFile(data.path() / "analytics", "a file where the folder should be"));
    Playthrough game = Playthrough::inChallenge(HOME, {.dataFolder = data.path()});
    finishChallenge(game);

    EXPECT_THAT(ReportReader().take(), IsEmpty());
    // The popup gets eight more seconds before its total is read. Score and gems have to arrive as
    // usual, although no report was written.
    EXPECT_EQ(game.wait(8s).label("RecordPopup/Total"), "6000");
    EXPECT_EQ(PrefsKeysMain::getGems(), 2);
    // The event counters live in the preferences and not in the sinks' files, so the finished
    // challenge is still counted.
    EXPECT_EQ(PrefsKeysAnalytics::getEventsReported("gameflowHouse_0_0_TCFinishedTotal"), 1);
}

}  // namespace
}  // namespace qm
