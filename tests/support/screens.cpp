#include "support/screens.h"

#include "flow/levels/levels.h"
#include "flow/menu/main_menu_controller.h"
#include "gui/overlay/info_feedback.h"
#include "platform/scene/runtime.h"
#include "platform/widgets/localization.h"
#include "support/menu_visit.h"

namespace qm {
namespace {

Playthrough& toMenu(Playthrough& game) {
    game.waitForScene("MainMenu").wait(1s);
    return game;
}

/// Half-way through the day levels.
void toDayLevels(Playthrough& game) {
    toMenu(game);
    markPlayed("House_0_0", 3);
    markPlayed("Garden_0_0", 2);
    markPlayed("House_1_0", 1);
    markUnlocked("Garden_2_0");
    openLevelSelection(game);
}

void toFirstNight(Playthrough& game) {
    toMenu(game);
    for (const char* level : {"House_0_0", "Garden_0_0", "House_1_0", "Garden_2_0", "Garden_3_0", "Garden_4_0"})
        markPlayed(level, 2);
    markUnlocked("House_1000_0");
    openLevelSelection(game);
}

void toNightLevels(Playthrough& game) {
    toMenu(game);
    markPlayed("House_1000_0", 3);
    for (const char* level : {"Garden_1000_0", "House_1001_0", "Garden_1002_0"}) markPlayed(level, 1);
    openLevelSelection(game);
    game.click("ModeSwitch").wait(1s);
}

void toLockedLevel(Playthrough& game) {
    toDayLevels(game);
    game.click("Garden_3_0").wait(1s);
}

void toLoading(Playthrough& game) {
    toMenu(game);
    Levels::Instance()->loadLevel(Levels::Instance()->firstLevelParams, true, false);
    game.waitForScene("Loading").frames(3);
}

void toRatingPrompt(Playthrough& game) {
    toMenu(game);
    Object::findFirst<MainMenuController>()->showRateUs(true);
    game.wait(1s);
}

void toCanceledPost(Playthrough& game) {
    toMenu(game);
    Object::findFirst<MainMenuController>()->postCanceled();
    game.wait(1s);
}

auto toMessage(const char* key, int gold, int gems) {
    return [=](Playthrough& game) {
        toMenu(game);
        InfoFeedback::Instance()->showFeedback(localize(key), gold, gems);
        game.wait(1s);
    };
}

/// For a scene that lasts a single frame.
auto toScene(const char* scene) {
    return [=](Playthrough& game) { game.waitUntil(scene, [=] { return runtime().sceneName() == scene; }); };
}

}  // namespace

const std::vector<ScreenVisit>& allScreens() {
    static const std::vector<ScreenVisit> screens = {
        {"SplashScreenOnlyLoading", toScene("SplashScreenOnlyLoading")},
        {"Splashscreen", toScene("Splashscreen")},
        {"SecondSplashscreen", toScene("SecondSplashscreen")},
        {"Connect", toScene("Connect")},
        {"MainMenu", toMenu},
        {"MainMenu_tutorial", [](Playthrough& game) { toMenu(game).click("Multiplayer").wait(1s); }},
        {"MainMenu_rating", toRatingPrompt},
        {"MainMenu_post", toCanceledPost},
        {"FeedbackGUI", toMessage("save damaged", 0, 0)},
        {"FeedbackGUI_reward", toMessage("congratulations", 1250, 5)},
        {"Settings", [](Playthrough& game) { toMenu(game).click("Settings").waitForScene("Settings").wait(1s); }},
        {"ChooseLevel", toDayLevels},
        {"ChooseLevel_locked", toLockedLevel},
        {"ChooseLevel_tip", toFirstNight},
        {"ChooseLevel_night", toNightLevels},
        {"Loading", toLoading},
    };
    return screens;
}

}  // namespace qm
