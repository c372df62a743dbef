#pragma once

#include <string>

#include <gtest/gtest.h>

#include "state/prefs_keys_main.h"
#include "support/menu_visit.h"

// Ways through the shop that tests share.
namespace qm {

/// From the main menu, as a player who has been in the shop before and has this much gold and gems.
inline Playthrough& enterShop(Playthrough& game, int gold = 0, int gems = 0) {
    game.waitForScene("MainMenu");
    PrefsKeysMain::setFirstLaunch(false);
    PrefsKeysMain::setGold(gold);
    PrefsKeysMain::setGems(gems);
    openShop(game);
    return game;
}

/// Opens the tab and steps on until the piece of that name is on show.
inline Playthrough& browseTo(Playthrough& game, const char* tab, const std::string& name) {
    game.click(tab);
    for (int step = 0; step < 30 && game.label("ItemName") != name; ++step) game.click("Next");
    EXPECT_EQ(game.wait(0.5).label("ItemName"), name);
    return game;
}

}  // namespace qm
