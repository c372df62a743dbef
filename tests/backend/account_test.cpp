/*
 * Plays registration, sign-in, password reset, upload, download and logout against a TestBackend
 * that each test gets anew. The checks look from two sides: what the device shows and stores, and
 * what the server holds, read through a separate AccountClient. Where single requests matter, a
 * MeddlingProxy between game and server records, refuses or answers them. Requests finish some
 * time after the call that starts them, so settle or a wait comes before results are read.
 * separateRun keeps one device's play apart from a later launch; a shared data folder makes that
 * launch a restart of the same device.
 */
#include <gmock/gmock.h>

#include "backend/ab_test_settings.h"
#include "backend/account/authenticatation_popup_controller.h"
#include "backend/brain_cloud_connect.h"
#include "backend/cloud_prefs_manager.h"
#include "flow/scoring/point_controller.h"
#include "platform/cloud/cloud.h"
#include "platform/core/files.h"
#include "platform/prefs/prefs.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/localization.h"
#include "state/config_data.h"
#include "state/prefs_keys_cloud_flags.h"
#include "state/prefs_keys_daily_bonus.h"
#include "state/prefs_keys_main.h"
#include "support/account_client.h"
#include "support/account_visit.h"
#include "support/level_visit.h"
#include "support/log_capture.h"
#include "support/meddling_proxy.h"
#include "support/menu_visit.h"
#include "support/separate_run.h"

namespace qm {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using StuffType = PrefsKeys::StuffType;
using StuffKey = PrefsKeys::StuffKey;

constexpr auto& EMAIL = REX_EMAIL;
constexpr auto& PASSWORD = REX_PASSWORD;

class Account : public testing::Test {
protected:
    Playthrough launch(const NetworkOptions& network) { return Playthrough::atMenu({.network = network}); }

    void registerRex(Playthrough& game) {
        openRegistration(game);
        ASSERT_EQ(submitRegistration(game, " Rex@Example.com ", PASSWORD, PASSWORD),
                  "rex@example.com is now your account!");
    }
    void signInAsRex(Playthrough& game) {
        openSignIn(game);
        ASSERT_EQ(submitSignIn(game, EMAIL, PASSWORD), "You are signed in as rex@example.com");
    }

    // Has to run before the launch that should see the variant. COLOUR is both the id in the list
    // and the prefix of the other keys, so renaming it means changing all of them. With a single
    // name in variantNames the game has no choice to make, which keeps the variant predictable.
    void offerVariant(const std::string& variant) {
        server.setProperties({{"DAILY_BONUS_ENABLED", "1"},
                              {"ABtest_IDS_android", "COLOUR"},
                              {"COLOUR_isActive", "1"},
                              {"COLOUR_isActiveForNew", "1"},
                              {"COLOUR_dimensionIndex", "2"},
                              {"COLOUR_variantNames", variant}});
    }

    // Reads through a fresh client session, so the answer is what the server stored and not what
    // the game remembers. Call it after rex is registered: signIn creates an account that does not
    // exist yet, as the registration form test does for its taken address.
    Json savedEntities(const char* type) {
        return AccountClient(server).signIn(EMAIL, PASSWORD).data("readEntities", {{"entityType", type}})["entities"];
    }
    Json savedStatistics() {
        return AccountClient(server).signIn(EMAIL, PASSWORD).data("readStatistics")["statistics"];
    }

    // As a fixture member it outlives the games and proxies, which are locals of the test bodies,
    // and it keeps the accounts from one separateRun to the next launch.
    TestBackend server;
};

// The first device registers, buys and plays. A second one signs in and must receive all of it,
// loses it at logout, and gets it back at the next sign-in without creating second copies on the
// server.
TEST_F(Account, ProgressFollowsThePlayerToASecondDeviceAndLeavesAtLogout) {
    offerVariant("red");
    separateRun([&] {
        Playthrough game = launch(server.network());
        registerRex(game);
        EXPECT_EQ(game.label("MainButtons/SignIn"), "Signed in");
        EXPECT_FALSE(game.shows("RegisterForm") || game.shows("AccountChoice"));

        PrefsKeysMain::setFirstLaunch(false);
        PrefsKeysMain::setGold(50'000);
        PrefsKeysMain::setGems(500);
        openShop(game);
        settle(game.click("DogsTab").click("Next").wait(1s).click("OnShow").click("BuyQuestion/Yes"));
        EXPECT_EQ(savedEntities("characters")[0]["data"]["charactersList"][1]["unlocked"], true);

        markOwned(StuffType::Hat, 1);
        Levels::Instance()->loadLevel(levelNamed("House_0_0"), true, true);
        game.waitForWidget("Timer").wait(110s);
        // The points are set directly so that the result is known: the second device later has to
        // show the record 6000 and two stars.
        PointController::Instance()->setPoints(6000);
        settle(game.waitForWidget("RecordPopup"));
        // Compared with the current wallet instead of a fixed number, because the purchase and the
        // finished level may both have changed it.
        EXPECT_EQ(savedEntities("playerKeys")[0]["data"]["gold"], PrefsKeysMain::getGold());
        EXPECT_EQ(savedEntities("playerKeys")[0]["data"]["gems"], PrefsKeysMain::getGems());
    });
    const Json wallet = savedEntities("playerKeys")[0]["data"];

    // The second device is offered another variant, so the red it has after signing in can come
    // only from the account.
    offerVariant("blue");
    Playthrough game = launch(server.network());
    // What a fresh device starts with. A failed sign-in must leave it as it is, and a logout must
    // bring it back.
    const int startingGold = PrefsKeysMain::getGold();
    // A function and not a value, so that each use reads the level data again after a sign-in or
    // logout has changed it.
    const auto home = [] { return PrefsKeys::loadLevelData(levelNamed("House_0_0")); };
    EXPECT_EQ(ABTestSettings::activeTests.at(0).variant, "blue");
    openSignIn(game);
    EXPECT_EQ(submitSignIn(game, EMAIL, "Sausage#78"), "Wrong password.");
    EXPECT_EQ(PrefsKeysMain::getGold(), startingGold);
    EXPECT_EQ(submitSignIn(game, EMAIL, PASSWORD), "You are signed in as rex@example.com");

    EXPECT_EQ(PrefsKeysMain::getGold(), wallet["gold"]);
    EXPECT_EQ(PrefsKeysMain::getGems(), wallet["gems"]);
    EXPECT_EQ(home().stars, 2);
    EXPECT_EQ(home().record, 6000);
    EXPECT_TRUE(PrefsKeys::getStuffParam(StuffType::Character, 1, StuffKey::Unlocked));
    EXPECT_TRUE(PrefsKeys::getStuffParam(StuffType::Hat, 1, StuffKey::Unlocked));
    EXPECT_EQ(PrefsKeys::getTimeChallengesFinished(), 1);
    EXPECT_EQ(ABTestSettings::activeTests.at(0).variant, "red");
    EXPECT_FALSE(game.wait(1s).shows("Waiting"));

    // Both values are taken before the logout to be compared after it: the anonymous id must
    // change, the bonus date must not.
    const std::string anonymousId = cloud().storedAnonymousId();
    const std::int64_t bonusDate = PrefsKeysDailyBonus::getDailyBonusLastDate();
    logOut(game);
    EXPECT_EQ(game.wait(1s).label("MainButtons/SignIn"), "Sign in");
    // Logging out does not leave the game without a session; it goes on as an anonymous player
    // under a new id.
    EXPECT_TRUE(BrainCloudConnect::Instance()->IsAuthenticated());
    EXPECT_NE(cloud().storedAnonymousId(), anonymousId);
    EXPECT_EQ(PrefsKeysMain::getGold(), startingGold);
    EXPECT_EQ(home().stars, 0);
    EXPECT_FALSE(PrefsKeys::getStuffParam(StuffType::Character, 1, StuffKey::Unlocked));
    // The variant, the used-login flag and the bonus date survive the wipe that takes gold, stars
    // and purchases away.
    EXPECT_EQ(ABTestSettings::activeTests.at(0).variant, "red");
    EXPECT_TRUE(PrefsKeysCloudFlags::getUsedLogin());
    EXPECT_EQ(PrefsKeysDailyBonus::getDailyBonusLastDate(), bonusDate);

    signInAsRex(game);
    EXPECT_EQ(PrefsKeysMain::getGold(), wallet["gold"]);
    // Still one entity of each type: signing in again has to reuse the stored ones.
    EXPECT_EQ(savedEntities("levels").size(), 1u);
    EXPECT_EQ(savedEntities("multipleABTests").size(), 1u);
}

TEST_F(Account, TheRegistrationFormSaysWhatIsWrong) {
    // Signing in creates this account, which makes the address taken for the last case.
    AccountClient(server).signIn("taken@example.com", PASSWORD);
    MeddlingProxy proxy(server);
    Playthrough game = launch(proxy.network());
    openRegistration(settle(game));
    // Drops the requests made so far, so that the check after the loop sees just those of the
    // form.
    proxy.takeOperations();

    const std::array<const char*, 4> cases[] = {
        {EMAIL, "12345", "12345", "at least 6"},
        {EMAIL, "123456", "123457", "do not match"},
        {EMAIL, "123 456", "123 456", "no spaces"},
        {"   ", PASSWORD, PASSWORD, "not a valid e-mail"},
        {"rex+dog@example.com", PASSWORD, PASSWORD, "not a valid e-mail"},
        {"rex@example", PASSWORD, PASSWORD, "not a valid e-mail"},
        {"taken@example.com", PASSWORD, PASSWORD, "already taken"},
    };
    for (const auto& [email, password, again, expected] : cases) {
        EXPECT_THAT(submitRegistration(game, email, password, again), HasSubstr(expected));
        EXPECT_FALSE(game.shows("Waiting")) << expected;
    }
    // Seven submissions lead to one request. The first six cases are turned down by the form
    // itself, and only the taken address needs the server's answer.
    EXPECT_THAT(proxy.takeOperations(), ElementsAre("attachEmail"));
    for (const Ref<TextInput>& field : Object::findAll<TextInput>()) EXPECT_NE(field->value(), PASSWORD);

    // Moves the server two days ahead, 172800 seconds, so the session of the running game has
    // expired. The same form must work again after the wait below, without a restart.
    server.shiftClock(2 * 24 * 3600);
    EXPECT_THAT(submitRegistration(game, EMAIL, PASSWORD, PASSWORD), HasSubstr("expired"));
    game.wait(11s);
    // The capital Ż checks that lower-casing also covers letters outside ASCII.
    EXPECT_EQ(submitRegistration(game, "ŻUCZEK@example.com", PASSWORD, PASSWORD),
              "żuczek@example.com is now your account!");
}

TEST_F(Account, EachRefusalOfTheServerEndsInItsOwnResult) {
    MeddlingProxy proxy(server);
    Playthrough game = launch(proxy.network());
    settle(game);
    // Captured by reference in the handler below, so each new value changes the next refusal
    // without installing another handler.
    int reason = 0;
    // Only the two account requests are refused. The others pass, so the game keeps its normal
    // session while the refusals are tried. The doubled braces are fmt escapes: with reason 40212
    // the reply reads {"status": 403, "reason_code": 40212}.
    proxy.meddle([&](const std::string& operation, const std::string&, const auto& passOn) {
        if (operation != "attachEmail" && operation != "mergeEmail") return passOn();
        return fmt::format(R"({{"status": 403, "reason_code": {}}})", reason);
    });
    const auto submit = [&](bool registers) {
        return registers ? submitRegistration(game, EMAIL, PASSWORD, PASSWORD) : submitSignIn(game, EMAIL, PASSWORD);
    };
    // A null ofSignIn means that sign-in ends in the same text as registration.
    struct Refusal {
        int reason;
        const char* ofRegistration;
        const char* ofSignIn;
    };
    // The texts go through localize before they are compared, so they are lookup keys, and
    // changing a letter changes the lookup.
    const Refusal refusals[] = {
        {40212, "This email address is already taken!", "Something went wrong. Please try again later"},
        {40307, "This email address is already taken!", "password incorrect"},
        {40206, "Something went wrong. Please try again later", "given email address has not been registered"},
        {40303, "Session expired. Restart the app and try again later.", nullptr},
        {40304, "Connection errror. Restart the app and try again later.", nullptr},
        {40356, "Yo're logged in on another device. Plaese logout.", nullptr},
        {90001, "Network error. Check your internet connection and try again later.", nullptr},
        {50000, "Something went wrong. Please try again later", nullptr},
    };
    for (const bool registers : {true, false}) {
        registers ? openRegistration(game) : openSignIn(game);
        for (const Refusal& refusal : refusals) {
            reason = refusal.reason;
            // For example, 40307 means a taken address when registering and a wrong password when
            // signing in, while 40303 has no sign-in text and uses the first one in both rounds.
            const char* expected = registers || !refusal.ofSignIn ? refusal.ofRegistration : refusal.ofSignIn;
            EXPECT_EQ(submit(registers), localize(expected)) << reason;
            EXPECT_FALSE(game.shows("Waiting")) << reason;
        }
        // Both windows are closed so that the next round can open its form from the menu again.
        game.click(registers ? "RegisterForm/Close" : "SignInForm/Close");
        game.click("AccountChoice/Close").wait(1s);
    }

    // A refusal that nobody is listening for still ends in a result.
    BrainCloudConnect::Instance()->SessionExpired.unsubscribe(
        Object::findFirst<AuthenticatationPopupController>().get());
    openRegistration(game);
    // The loop above got the session text for this reason. With the popup no longer subscribed to
    // SessionExpired, the general text has to appear, so the player is not left waiting.
    reason = 40303;
    EXPECT_EQ(submit(true), localize("Something went wrong. Please try again later"));
}

TEST_F(Account, AResetLinkSetsANewPasswordOnce) {
    // Creates the account with a password that the reset has to replace.
    AccountClient(server).signIn(EMAIL, "forgotten");
    Playthrough game = launch(server.network());
    openSignIn(game);
    EXPECT_THAT(submitSignIn(game, "nobody@example.com", PASSWORD), HasSubstr("No account uses"));
    EXPECT_THAT(takeAccountResult(game.click("Forgot")), HasSubstr("does not exist"));
    fillIn(game, "SignInForm/Email", EMAIL);
    EXPECT_THAT(takeAccountResult(game.click("Forgot")), HasSubstr("Check your e-mail"));
    EXPECT_THAT(server.lastResetLink(), HasSubstr("&language=en"));
    // The mail speaks the game's language; the newer link replaces the older.
    localization().setLanguage("Japanese");
    openSignIn(game);
    fillIn(game, "SignInForm/Email", EMAIL);
    takeAccountResult(game.click("Forgot"));
    // Back to English, because the results compared below are English texts.
    localization().setLanguage("English");

    AccountClient browser(server);
    const std::string link = server.lastResetLink();
    EXPECT_THAT(link, HasSubstr("&language=ja"));
    // The page is the link from its path onward. The token text keeps its "token=" and runs to the
    // end of the link, so it can open the form body of the requests below.
    const std::string page = link.substr(link.find("/reset"));
    const std::string token = link.substr(link.find("token="));
    EXPECT_THAT(browser.request(page).body, HasSubstr("<form"));
    // %23 is the form encoding of #. The decoded password has to equal PASSWORD, or the last
    // sign-in of this test would fail.
    EXPECT_EQ(browser.request("/reset", token + "&password=Sausage%2377&confirmation=Sausage%2377").status, 200);
    // The token is spent by its first use: the page no longer offers a form, and a second attempt
    // to set a password gets 404.
    EXPECT_THAT(browser.request(page).body, Not(HasSubstr("<form")));
    EXPECT_EQ(browser.request("/reset", token + "&password=hijacked&confirmation=hijacked").status, 404);

    openSignIn(game);
    EXPECT_EQ(submitSignIn(game, EMAIL, "forgotten"), "Wrong password.");
    EXPECT_THAT(submitSignIn(game, EMAIL, PASSWORD), HasSubstr("signed in"));
}

TEST_F(Account, ASignInLeavesItsPasswordNowhere) {
    saveRichAccount(server);
    // The folder and the log capture are created before the game and outlive its block, so they
    // cover it from launch to shutdown, and the files are searched after the game has closed.
    const TemporaryFolder data;
    const LogCapture log;
    {
        Playthrough game = Playthrough::atMenu({.dataFolder = data.path(), .network = server.network()});
        openSignIn(settle(game));
        // The mistyped attempt matters too, since a failed sign-in takes another path than a
        // successful one.
        signInAsRexAfterATypo(game);
        // Inactive fields are included because a closed form still exists and could still hold its
        // text.
        for (const Ref<TextInput>& field : Object::findAll<TextInput>(Inactive::Include)) EXPECT_EQ(field->value(), "");
        // Reads each entry back through SimpleCrypt, since a search of the stored form could miss
        // a password kept in it.
        for (const auto& [key, value] : prefs().all())
            EXPECT_THAT(SimpleCrypt::GetString(key), Not(HasSubstr(PASSWORD)));
    }
    EXPECT_THAT(log.text(), Not(HasSubstr(PASSWORD)));
    ASSERT_FALSE(listFiles(data.path(), ".jsonl").empty()) << "the analytics sinks are among the files";
    for (const auto& file : listFiles(data.path()))
        EXPECT_EQ(readFile(file)->find(PASSWORD), std::string::npos) << file;
}

TEST_F(Account, OnlyASignedInPlayerUploadsAndOverlappingUpdatesCountOnce) {
    MeddlingProxy proxy(server);
    Playthrough game = launch(proxy.network());
    settle(game);
    proxy.takeOperations();
    // An anonymous player has nothing to upload to, so the call must not start a request; the
    // cloud is idle without any wait.
    CloudPrefsManager::Instance()->timeChallengeEnd();
    EXPECT_TRUE(cloud().idle());

    registerRex(game);
    PrefsKeysMain::addTotalGoldCollected(40, PrefsKeysMain::ResourcesSource::Combo);
    // Two updates start before the first can be answered. The 40 gold collected must reach the
    // server once, as 40 and not 80.
    CloudPrefsManager::Instance()->timeChallengeEnd();
    CloudPrefsManager::Instance()->timeChallengeEnd();
    settle(game);
    EXPECT_EQ(savedStatistics()["totalGoldCollected"], 40);
    EXPECT_EQ(savedStatistics()["totalGoldCollectedCombo"], 40);
    // Pins the size of the whole set, 50 entries, so an added or dropped statistic shows up here.
    EXPECT_EQ(savedStatistics().size(), 24u + 26u);
}

TEST_F(Account, AnEntityThatFailedAtRegistrationIsMadeLaterAndOnlyOnce) {
    MeddlingProxy proxy(server);
    Playthrough game = launch(proxy.network());
    // The levels get through, but their reply is lost.
    proxy.meddle([](const std::string& operation, const std::string& body, const auto& passOn) -> std::string {
        if (operation != "createEntity") return passOn();
        // The result of passOn is dropped on purpose: the server creates the levels entity, but
        // the game gets the same empty reply as for the entities that were never made.
        if (body.find("levelsList") != body.npos) passOn();
        return "";
    });
    registerRex(game);
    EXPECT_TRUE(savedEntities("playerKeys").empty());

    // An empty handler ends the meddling, and requests pass normally from here on.
    proxy.meddle({});
    // The second update starts without waiting for the first. If each created its own entity there
    // would be two; the test wants one, holding the later value 80.
    for (const int gold : {70, 80}) {
        PrefsKeysMain::setGold(gold);
        CloudPrefsManager::Instance()->levelBought();
    }
    settle(game);
    ASSERT_EQ(savedEntities("playerKeys").size(), 1u);
    EXPECT_EQ(savedEntities("playerKeys")[0]["data"]["gold"], 80);
    ASSERT_EQ(savedEntities("levels").size(), 1u);
    // Version 2 shows that the entity made during registration was found and updated, even though
    // the game never got the reply about it.
    EXPECT_EQ(savedEntities("levels")[0]["version"], 2);
}

TEST_F(Account, ADownloadThatFailedAtSignInNeverLetsTheDeviceOverwriteTheAccount) {
    saveRichAccount(server);
    const TemporaryFolder data;
    // The sign-in itself succeeds and only the downloads are refused. The device then holds its
    // own small progress, and an upload at this point would replace the account's, so none of the
    // three writing requests may be seen.
    separateRun([&] {
        MeddlingProxy proxy(server);
        Playthrough game = Playthrough::atMenu({.dataFolder = data.path(), .network = proxy.network()});
        proxy.refuse({"readStatistics", "readEntities"});
        signInAsRex(game);
        CloudPrefsManager::Instance()->timeChallengeEnd();
        settle(game);
        EXPECT_THAT(proxy.takeOperations(),
                    Not(Contains(testing::AnyOf("incrementStatistics", "updateEntity", "createEntity"))));
    });

    // The same data folder makes this a restart of that device. The download now gets through, and
    // the account's 900 gold arrives.
    Playthrough game = Playthrough::atMenu({.dataFolder = data.path(), .network = server.network()});
    settle(game);
    EXPECT_EQ(PrefsKeysMain::getGold(), 900);
    // The account comes with 5000 gold collected, so one more has to give 5001: the device adds to
    // the account's total instead of replacing it.
    PrefsKeysMain::addTotalGoldCollected(1, PrefsKeysMain::ResourcesSource::Combo);
    CloudPrefsManager::Instance()->timeChallengeEnd();
    settle(game);
    EXPECT_EQ(savedStatistics()["totalGoldCollected"], 5001);
    EXPECT_EQ(savedEntities("playerKeys")[0]["data"]["gold"], 900);
}

TEST_F(Account, TheCloudSaveSwitchDecidesWhetherProgressTravelsAndAccountsWorkEitherWay) {
    saveRichAccount(server);
    for (const bool cloudSave : {true, false}) {
        // Set before the launch, and each round has its own run, so the game starts with the value
        // of that round.
        server.setProperties({{"global_USE_CLOUD_LOGIN_android_2000", cloudSave ? "1" : "0"}});
        separateRun([&] {
            MeddlingProxy proxy(server);
            Playthrough game = launch(proxy.network());
            settle(game);
            // Without this check a switch that never reached the game would let a round test the
            // wrong mode.
            ASSERT_EQ(ConfigData::USE_CLOUD_LOGIN, cloudSave);
            const int startingGold = PrefsKeysMain::getGold();
            // Each step sends its own request, and with the cloud save on, one that moves progress.
            const auto expectSteps = [&](const char* step, const char* request, const char* progress) {
                settle(game);
                // Taking the operations also empties the record, so each step is judged by its own
                // requests.
                const std::vector<std::string> operations = proxy.takeOperations();
                EXPECT_THAT(operations, Contains(request)) << step;
                if (cloudSave) {
                    EXPECT_THAT(operations, Contains(progress)) << step;
                    return;
                }
                EXPECT_THAT(operations, Each(Not(AnyOf("createEntity", "updateEntity", "readEntities", "readStatistics",
                                                       "incrementStatistics", "readAttributes", "updateAttributes"))))
                    << step;
            };
            proxy.takeOperations();

            // The server keeps its accounts between the rounds, so each round registers a
            // different address; the second would otherwise find it taken.
            BrainCloudConnect::Instance()->TryUpgradeAccount(cloudSave ? "pup@example.com" : "cub@example.com",
                                                             PASSWORD);
            expectSteps("registration", "attachEmail", "incrementStatistics");
            ASSERT_TRUE(BrainCloudConnect::hasEmailSession());
            CloudPrefsManager::Instance()->timeChallengeEnd();
            // Read before settling: with the cloud save on, the upload has just started, and with
            // it off, nothing may have been sent.
            EXPECT_EQ(cloud().idle(), !cloudSave);
            settle(game);
            proxy.takeOperations();

            BrainCloudConnect::Instance()->TryMergeAccount(EMAIL, PASSWORD);
            expectSteps("sign-in", "mergeEmail", "readAttributes");
            EXPECT_TRUE(PrefsKeysCloudFlags::getUsedLogin());
            // The saved account holds 900 gold. With the cloud save off, the sign-in works but the
            // device keeps its own.
            EXPECT_EQ(PrefsKeysMain::getGold(), cloudSave ? 900 : startingGold);

            BrainCloudConnect::Instance()->TryAuthenticate();
            expectSteps("later login", "authenticateEmail", "readStatistics");
        });
    }
}

TEST_F(Account, RepliesThatArriveAfterALogoutLeaveTheWipedStoreAlone) {
    saveRichAccount(server);
    Playthrough game = launch(server.network());
    const int startingGold = PrefsKeysMain::getGold();
    BrainCloudConnect::Instance()->TryMergeAccount(EMAIL, PASSWORD);
    // Stops at the moment when the sign-in is stored but its downloads are still running. The
    // check that follows makes sure of that, as the test would prove nothing with no reply on its
    // way.
    game.waitUntil("the sign-in", [] { return prefs().hasKey("user_email"); });
    ASSERT_FALSE(cloud().idle());

    BrainCloudConnect::Instance()->Logout();
    // Settling after the wipe gives the late replies time to arrive. Written to the store, they
    // would show up below as the account's 900 gold or its collected total.
    settle(game.waitForScene("LogoutHandler").waitForScene("MainMenu"));
    EXPECT_EQ(PrefsKeysMain::getGold(), startingGold);
    EXPECT_EQ(PrefsKeysMain::getTotalGoldCollected(), 0);
    EXPECT_FALSE(BrainCloudConnect::hasEmailSession());
}

}  // namespace
}  // namespace qm
