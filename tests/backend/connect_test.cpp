/*
 * The start of the game is timed and watched against servers that are absent, silent, late or give
 * altered replies. A Playthrough passes through the Connect scene to the menu, which must come
 * whether or not a session was opened; later sign-in attempts go on behind it. Where a particular
 * reply matters, a MeddlingProxy stands between the game and a real TestBackend and changes just
 * that operation. The remaining tests follow the stored ids and the password through refusals and
 * relaunches.
 */
#include <atomic>

#include <gmock/gmock.h>

#include "backend/brain_cloud_connect.h"
#include "backend/brain_cloud_files.h"
#include "platform/cloud/cloud.h"
#include "platform/http/http.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/runtime.h"
#include "support/account_visit.h"
#include "support/log_capture.h"
#include "support/loopback_socket.h"
#include "support/meddling_proxy.h"
#include "support/separate_run.h"
#include "support/test_backend.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::Not;

// Waits for the Connect scene before taking the time, so that the launch itself is not counted,
// and returns the seconds until the menu's scene is the current one.
double secondsInConnect(Playthrough& game) {
    game.waitUntil("Connect", [] { return runtime().sceneName() == "Connect"; });
    const double opened = Time::real();
    game.waitUntil("the menu", [] { return runtime().sceneName() == "MainMenu"; });
    return Time::real() - opened;
}

TEST(Connect, OfflineTheMenuComesAtOnceAndNothingIsSent) {
    const LogCapture log;
    Playthrough game;
    EXPECT_LT(secondsInConnect(game), 0.05);
    EXPECT_TRUE(http().idle());
    EXPECT_THAT(log.text(), HasSubstr("NO INTERNET CONNECTION, SKIPPING BACKEND"));
    EXPECT_THAT(takeAccountResult(game.click("MainButtons/SignIn")), HasSubstr("Network error"));
    EXPECT_FALSE(game.shows("AccountChoice"));
}

TEST(Connect, ASilentServerGivesTheMenuAfterEightSecondsAndOnlyOnce) {
    // Held in an optional so that the test can close the socket midway with reset(), which at last
    // makes the hanging request fail.
    std::optional<LoopbackSocket> silent(std::in_place);
    Playthrough game({.network = {.server = fmt::format("127.0.0.1:{}", silent->port()), .offline = false}});
    EXPECT_NEAR(secondsInConnect(game), 8, 0.05);
    EXPECT_FALSE(cloud().idle()) << "frames ran on while the request hung";

    // Checked again at the end: if the late failure loaded the menu a second time, this object
    // would be gone.
    const Ref<Object> menu = Object::find("Menu");
    silent.reset();
    game.waitUntil(
            "the late failure", [] { return cloud().idle(); }, 600s)
        .wait(1s);
    EXPECT_TRUE(menu);
}

TEST(Connect, AServerThatComesUpLaterIsFound) {
    TestBackend server;
    server.putFile("news.txt", "woof");
    // A killed server refuses the connection at once instead of staying silent, so the menu must
    // come almost immediately and not after the eight seconds of the timeout.
    server.kill();
    const LogCapture log;
    Playthrough game({.network = server.network()});
    EXPECT_LT(secondsInConnect(game), 0.1);
    const Ref<Object> menu = Object::find("Menu");

    game.wait(11s);
    server.restart();
    // The test itself asks for no sign-in here: within ten seconds the game must try again of its
    // own accord.
    settle(game.waitUntil(
        "a session", [] { return BrainCloudConnect::Instance()->IsAuthenticated(); }, 10s));
    EXPECT_TRUE(menu);
    const auto news = http().download(BrainCloudFiles::Instance()->getFileUrlFromName("news.txt"));
    // The request needs the game's frames to run before its body can be read.
    game.frames();
    EXPECT_EQ(news->body, "woof");
    // File names are matched with their case.
    EXPECT_EQ(BrainCloudFiles::Instance()->getFileUrlFromName("News.txt"), "");

    BrainCloudConnect::Instance()->TryAuthenticate();
    // The log may show the first four characters of the profile id, but neither that id nor the
    // anonymous one in full.
    EXPECT_THAT(log.text(), HasSubstr("Profile Id: " + cloud().storedProfileId().substr(0, 4)));
    EXPECT_THAT(log.text(), Not(HasSubstr(cloud().storedProfileId())));
    EXPECT_THAT(log.text(), Not(HasSubstr(cloud().storedAnonymousId())));
}

TEST(Connect, TheFileListKeepsItsFirstAnswerAndGivesSecureAddressesOnlyAfterASuccess) {
    const TestBackend server;
    MeddlingProxy proxy(server);
    std::string listing = R"({"status": 200, "data": {"fileDetails": [
        {"fileName": "news.txt", "absoluteUrl": "http://files.example.org/news.txt", "fileSize": "12"},
        {"fileName": "ads.txt", "absoluteUrl": "https://files.example.org/http://ads.txt"}]}})";
    // The handler holds listing by reference, so a later assignment changes the next answer.
    // Operations other than listFiles go through to the server.
    proxy.meddle([&](const std::string& operation, const std::string&, const auto& passOn) {
        return operation == "listFiles" ? listing : passOn();
    });
    Playthrough game = Playthrough::atMenu({.network = proxy.network()});
    BrainCloudFiles& files = *BrainCloudFiles::Instance();
    // The answer has to be replaced before the request goes out, and settled before anything is
    // checked.
    const auto listAgain = [&](const std::string& answer) {
        listing = answer;
        files.getAllFiles();
        settle(game);
    };
    settle(game);
    EXPECT_EQ(files.getFileUrlFromName("news.txt"), "https://files.example.org/news.txt");
    EXPECT_EQ(files.getFileUrlFromName("ads.txt"), "https://files.example.org/http://ads.txt");
    EXPECT_EQ(files.files.at(0).fileSize, 12);

    listAgain(R"({"status": 200, "data": {"fileDetails": [
        {"fileName": "news.txt", "absoluteUrl": "https://mirror.example.org/news.txt"}]}})");
    // A further list is added to the first, 2 + 1 = 3 entries, and a name finds its earliest
    // entry, so the mirror is not used.
    EXPECT_EQ(files.files.size(), 3u);
    EXPECT_EQ(files.getFileUrlFromName("news.txt"), "https://files.example.org/news.txt");

    listAgain(R"({"status": 500, "reason_code": 50000})");
    EXPECT_TRUE(files.filesFailed);
    // After a failure no address is given, although the entries are still held.
    EXPECT_EQ(files.getFileUrlFromName("news.txt"), "");

    listAgain(R"({"status": 200, "data": {"fileDetails": "none"}})");
    // A successful reply whose details are no list adds nothing, but it ends the failed state, and
    // the first address is back.
    EXPECT_EQ(files.files.size(), 3u);
    EXPECT_EQ(files.getFileUrlFromName("news.txt"), "https://files.example.org/news.txt");
}

TEST(Connect, IdsThatTheServerDoesNotKnowAreReplaced) {
    const TestBackend server;
    Playthrough game({.network = server.network()});
    // Planted before the Connect scene is over, so that the first sign-in already uses an id the
    // server has never given out.
    prefs().setString("cloud_profile_id", std::string(32, 'a'));
    game.waitForScene("MainMenu");
    EXPECT_FALSE(BrainCloudConnect::Instance()->IsAuthenticated());
    game.waitUntil(
        "a session", [] { return BrainCloudConnect::Instance()->IsAuthenticated(); }, 11s);
}

// The server made the account, but its reply, with the profile id, never came: the anonymous id alone opens nothing,
// so the game must give it up and start a new anonymous account rather than knock at the old one for ever.
TEST(Connect, ADeviceWhoseFirstReplyWasLostStartsAFreshAnonymousAccount) {
    const TestBackend server;
    MeddlingProxy proxy(server);
    std::atomic<int> anonymous = 0;
    proxy.meddle([&](const std::string& operation, const std::string&, const auto& passOn) {
        // The order matters: the counter rises only for anonymous sign-ins, and only the first of
        // them gets past this line. That one still reaches the server, so the account is made, and
        // the empty reply then hides it from the game.
        if (operation != "authenticateAnonymous" || anonymous++ > 0) return passOn();
        passOn();
        return std::string();
    });
    Playthrough game({.network = proxy.network()});
    game.waitForScene("MainMenu");
    ASSERT_EQ(anonymous, 1);
    const std::string lost = cloud().storedAnonymousId();
    EXPECT_EQ(cloud().storedProfileId(), "");

    game.waitUntil(
        "a session", [] { return BrainCloudConnect::Instance()->IsAuthenticated(); }, 30s);
    EXPECT_NE(cloud().storedAnonymousId(), lost);
    EXPECT_NE(cloud().storedProfileId(), "");
    EXPECT_GE(anonymous, 3) << "the lost account's id was refused, then a fresh one made";
}

TEST(Connect, AnOlderVersionsPlainPasswordMovesToTheCredentialStore) {
    const TestBackend server;
    const TemporaryFolder data;
    // Both runs share the data folder. The first plants the plain password, and the second plants
    // nothing, so it can only be signed in by what the first one moved.
    for (const bool first : {true, false}) {
        separateRun([&] {
            Playthrough game({.dataFolder = data.path(), .network = server.network()});
            if (first) prefs().setString("user_email", "rex@example.com");
            if (first) prefs().setString("user_password", "sausages");
            game.waitForScene("MainMenu").wait(1s);
            EXPECT_EQ(game.label("MainButtons/SignIn"), "Signed in");
            EXPECT_FALSE(prefs().hasKey("user_password"));
        });
    }
}

}  // namespace
}  // namespace qm
