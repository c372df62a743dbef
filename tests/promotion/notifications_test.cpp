/*
 * Checks which reminders are scheduled when the game is minimised, which are shown or dropped on
 * return, and that they outlast a restart. The Reminders fixture replaces the calendar with a
 * number the tests move, so hours pass in a few frames. Its tests alternate minimise and
 * comeBackAfter, and the count of shown reminders, kept in the prefs, shifts the next delays. The
 * last test uses the real calendar and two runs on one data folder.
 */
#include <gmock/gmock.h>

#include "platform/core/calendar.h"
#include "platform/core/files.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/runtime.h"
#include "platform/services/notifications/notification_scheduler.h"
#include "platform/services/notifications/push_service.h"
#include "state/config_data.h"
#include "state/prefs_keys_main.h"
#include "support/playthrough.h"
#include "support/separate_run.h"
#include "support/test_backend.h"

namespace qm {
namespace {

using testing::ElementsAre;

constexpr const char* COUNT = "notification_show_count_v100";

/// The game's calendar stands still, unless a test moves `now`.
class Reminders : public testing::Test {
protected:
    // Two frames pass on the real calendar before it is replaced. The source reads the member on
    // each call, so changing it moves the game's time at once.
    Reminders() {
        game.frames(2);
        calendar::setSource([this] { return now; });
    }

    /// Returns the delays that were scheduled.
    std::vector<int> minimise() {
        runtime().setApplicationPaused(true);
        game.frames();
        std::vector<int> delays;
        for (const Notification& entry : notificationScheduler().pending())
            delays.push_back(static_cast<int>(entry.due - now));
        return delays;
    }

    // Time moves and a frame passes while the game is still paused, so a reminder that falls due
    // is shown before the return.
    void comeBackAfter(double seconds) {
        now += seconds;
        game.frames();
        runtime().setApplicationPaused(false);
        game.frames();
    }

    double now = 1'800'000'000;
    Playthrough game = Playthrough::atMenu();
};

TEST_F(Reminders, AnAbsenceBringsItsReminderAndCountsOnce) {
    EXPECT_THAT(minimise(), ElementsAre(3600, 604200, 85600, 2677200));
    // One second short of the first delay of 3600, so nothing may be shown or counted; 3601
    // further down is just past it.
    comeBackAfter(3599);
    // The default of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(prefs().getInt(COUNT, -1), 0);
    EXPECT_TRUE(notificationScheduler().shown().empty());

    EXPECT_THAT(minimise(), ElementsAre(3600, 85600, 604200, 2677200));
    comeBackAfter(3601);
    ASSERT_EQ(notificationScheduler().shown().size(), 1u);
    EXPECT_EQ(notificationScheduler().shown()[0].text, "Hey! Come back now!");
    EXPECT_TRUE(notificationScheduler().pending().empty());

    runtime().loadScene("MainMenu");
    game.frames(3);
    EXPECT_EQ(prefs().getInt(COUNT), 1);
}

TEST_F(Reminders, ComeLaterWithEachAbsence) {
    struct Case {
        int count;
        float played;
        bool safe;
        std::vector<int> delays;
    };
    // A higher count puts off the first reminder: 85600 at 1, 258800 at 3 and 604200 at 4, while a
    // negative count acts like 1. The safe setting drops the 2677200 entry, and the last row has
    // none left.
    const Case cases[] = {{0, 300, false, {85600, 604200, 2677200}},
                          {1, 0, false, {85600, 2677200}},
                          {3, 0, false, {258800, 2677200}},
                          {4, 0, false, {604200, 2677200}},
                          {-2, 0, false, {85600, 2677200}},
                          {2, 0, true, {258800}},
                          {0, 300, true, {}}};
    for (const Case& test : cases) {
        prefs().setInt(COUNT, test.count);
        PrefsKeysMain::setTotalTimePlayed(test.played);
        ConfigData::NOTIFICATION_SAFE = test.safe;
        EXPECT_EQ(minimise(), test.delays) << test.count;
        // One second is too short for any of these delays, so the return shows nothing before the
        // next row.
        comeBackAfter(1);
    }
}

TEST(Notifications, AreKeptUntilTheNextMenuAndThePushTokenReachesTheServer) {
    TestBackend server;
    const TemporaryFolder data;
    separateRun([&] {
        Playthrough game = Playthrough::atMenu({.dataFolder = data.path(), .network = server.network()});
        game.wait(1s);
        runtime().setApplicationPaused(true);
        game.frames();
    });
    separateRun([&] {
        Playthrough game({.dataFolder = data.path()});
        // The four reminders come back from the folder and must last until the menu is reached,
        // which clears them.
        EXPECT_EQ(notificationScheduler().pending().size(), 4u);
        game.waitForScene("MainMenu").frames(2);
        EXPECT_TRUE(notificationScheduler().pending().empty());
    });

    const std::string token = readFile(data.path() / "push_token").value();
    // Where the server keeps the token is left open: any file in its folder that contains it will
    // do.
    EXPECT_TRUE(std::ranges::any_of(listFiles(server.dataFolder()), [&](const std::filesystem::path& file) {
        return readFile(file).value_or("").find(token) != std::string::npos;
    }));
}

}  // namespace
}  // namespace qm
