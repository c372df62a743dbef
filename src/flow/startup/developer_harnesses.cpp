/*
 * Lets developers start a level's scene without going through the menus, and drives the loading
 * screen by timers. The level harness fills in the choices a player would have made, then either
 * declares the open scene to be the active level or loads the level properly. The other components
 * each act once, when their delay ends.
 */
#include "flow/startup/developer_harnesses.h"

#include "flow/levels/levels.h"
#include "flow/loading/loading_controller.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "promotion/adverts/advanced_ads.h"

namespace qm {

void testLevelData::describe(Type<testLevelData>& type) {
    type.field("thisLevelParams", &testLevelData::thisLevelParams)
        .field("useTestData", &testLevelData::useTestData)
        .field("useTestLevelLoading", &testLevelData::useTestLevelLoading)
        .field("timeChallenge", &testLevelData::timeChallenge)
        .field("selectedCat", &testLevelData::selectedCat)
        .field("selectedHat", &testLevelData::selectedHat)
        .field("selectedCollar", &testLevelData::selectedCollar)
        .field("selectedGlasses", &testLevelData::selectedGlasses);
}

void testLevelData::onCreate() {
    if (!useTestData) return;
    Levels& levels = *Levels::Instance();
    levels.loadDataFromPrefs();
    // A LoadingController exists if the scene was reached through loading. In that case the
    // selected dog and accessories are left as they are and the adverts are not started here.
    const bool openedDirectly = !LoadingController::Instance();
    if (openedDirectly) {
        selectDogAndAccessories();
        AdvancedAds::Instance()->Init();
    }

    // Without level loading the open scene itself counts as the level, so its index and the active
    // flag are set by hand.
    if (!useTestLevelLoading) {
        levels.activeLevelIndex = levels.getLevelIndex(thisLevelParams);
        levels.isLevelActive = true;
        if (const Ref<Object> panel = Object::find("LoadingPanel")) panel->setActive(false);
    } else if (openedDirectly) {
        levels.loadLevel(thisLevelParams, true, timeChallenge);
    }
}

void testLevelData::selectDogAndAccessories() const {
    using enum PrefsKeys::StuffType;
    PrefsKeys::setSelectedStuff(Character, selectedCat);
    PrefsKeys::setSelectedStuff(Hat, selectedHat);
    PrefsKeys::setSelectedStuff(Collar, selectedCollar);
    PrefsKeys::setSelectedStuff(Glasses, selectedGlasses);
}

void testLoading::loadActiveLevel() {
    // With no active level the delay ends without effect.
    if (Levels::Instance()->isLevelActive) Levels::Instance()->actualLoadSelectedLevel();
}

void TestTurnLoadinOff::hideLoading() {
    if (const Ref<LoadingController> loading = LoadingController::Instance()) loading->hideLoading();
}

void SplashScreenLoader::startLevel() {
    runtime().loadScene("GUI test");
}

}  // namespace qm
