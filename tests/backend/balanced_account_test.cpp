/*
 * A game that reaches its account servers through a balancer loses one of them during a purchase
 * and must go on saving through the other. The test registers an account, buys a dog while the
 * first server is being killed, then finishes a level. After each stage it asks the second server
 * what was stored, so a save that was lost with the first would show.
 */
#include <gmock/gmock.h>

#include "flow/scoring/point_controller.h"
#include "state/prefs_keys_main.h"
#include "support/account_client.h"
#include "support/account_visit.h"
#include "support/level_visit.h"
#include "support/load_balancer.h"
#include "support/menu_visit.h"

namespace qm {
namespace {

/// The game against two account servers on one database, which it reaches through a load balancer.
class BalancedAccount : public testing::Test {
protected:
    BalancedAccount() {
        // For the test's own client of the second.
        std::filesystem::copy_file(first.dataFolder() / "certificate.pem", second.dataFolder() / "certificate.pem");
    }

    NetworkOptions network() const {
        NetworkOptions options = first.network();  // whose certificate both show
        options.server = balancer.address();
        return options;
    }
    // Asks the second server directly, past the balancer, so that it still answers once the first
    // is dead. Each call signs in afresh with the registered account, which must exist by then.
    Json saved(const char* type) {
        return AccountClient(second)
            .signIn(REX_EMAIL, REX_PASSWORD)
            .data("readEntities", {{"entityType", type}})["entities"];
    }

    TestDatabase database;
    // Members are built in this order: both backends need the database, the second takes its
    // options from the first's data folder, and the balancer needs both ports.
    TestBackend first{database, LoadBalancer::serverOptions()};
    TestBackend second{database, LoadBalancer::serverOptions(first.dataFolder())};
    LoadBalancer balancer{{first.port(), second.port()}, LoadBalancer::Choice::firstUp};  // so the game is on the first
};

TEST_F(BalancedAccount, TheGameCarriesOnThroughTheOtherServerWhenOneDiesMidSave) {
    Playthrough game = Playthrough::atMenu({.network = network()});
    openRegistration(game);
    ASSERT_EQ(submitRegistration(game, REX_EMAIL, REX_PASSWORD, REX_PASSWORD), "rex@example.com is now your account!");
    PrefsKeysMain::setFirstLaunch(false);
    PrefsKeysMain::setGold(50'000);
    PrefsKeysMain::setGems(500);
    openShop(game);
    game.click("DogsTab").click("Next").wait(1s).click("OnShow").click("BuyQuestion/Yes");
    first.kill();  // as the purchase goes out
    settle(game);
    EXPECT_EQ(saved("characters")[0]["data"]["charactersList"][1]["unlocked"], true);

    Levels::Instance()->loadLevel(levelNamed("House_0_0"), true, true);
    game.waitForWidget("Timer").wait(110s);
    PointController::Instance()->setPoints(6000);
    settle(game.waitForWidget("RecordPopup"));
    EXPECT_EQ(saved("playerKeys")[0]["data"]["gold"], PrefsKeysMain::getGold());
    EXPECT_EQ(saved("playerKeys")[0]["data"]["gems"], PrefsKeysMain::getGems());
    // Exactly one entity: repeating a save after the failure must not leave a second one behind.
    EXPECT_EQ(saved("levels").size(), 1u);
}

}  // namespace
}  // namespace qm
