/*
 * Stores level progress and owned items in the preferences, and clicks through the menus from
 * there. Progress goes through `changeProgress`, which edits a level's record and then saves it.
 */
#include "support/menu_visit.h"

#include "flow/levels/levels.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

void changeProgress(std::string_view name, const std::function<void(LevelPrefs&)>& change) {
    Levels& levels = *Levels::Instance();
    // An unknown level name makes `value()` throw, before anything is changed.
    const LevelParams level = levels.getLevelByString(name).value();
    change(levels.getLevelPrefs(level));
    levels.saveLevelDataToPrefs(level);
}

}  // namespace

void markUnlocked(std::string_view level) {
    changeProgress(level, [](LevelPrefs& progress) { progress.unlocked = true; });
}

void markPlayed(std::string_view level, int stars) {
    PrefsKeysMain::setFirstLaunch(false);
    changeProgress(level, [&](LevelPrefs& progress) {
        // A level that has been played is also open, so both flags are set together.
        progress.unlocked = progress.played = true;
        progress.stars = stars;
    });
}

void markOwned(PrefsKeys::StuffType type, int number) {
    PrefsKeys::saveStuffKey(type, number, PrefsKeys::StuffKey::Unlocked, true);
    PrefsKeys::saveStuffKey(type, number, PrefsKeys::StuffKey::Visible, true);
}

void openShop(Playthrough& game) {
    game.click("SinglePlayer").waitForScene("CatCustomization").wait(1s);
}

void startSinglePlayer(Playthrough& game) {
    game.click("SinglePlayer").waitForScene("CatCustomization").click("Play");
}

void openLevelSelection(Playthrough& game) {
    // Hands back the stars that the first level already has, since the default of `markPlayed`
    // would set them to 0.
    markPlayed("House_0_0", Levels::Instance()->levels.front().levelPrefs.stars);
    startSinglePlayer(game);
    game.waitForScene("ChooseLevel").wait(1s);
}

}  // namespace qm
