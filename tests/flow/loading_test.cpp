/*
 * Puts a loading screen in front of a level and follows it in time: when the level's scene loads,
 * what an advert does to that moment, and when the screen goes away. The fixture's open() prepares
 * the catalogue and then the screen, and the tests advance the clock just short of and just past
 * each limit. A plain load replaces the screen, while an additive one leaves it on top until it is
 * dismissed.
 */
#include <gtest/gtest.h>

#include "flow/levels/levels.h"
#include "flow/loading/loading_controller.h"
#include "gui/settings/settings_controller.h"
#include "support/sandbox.h"

namespace qm {
namespace {

/// A loading screen in front of a level whose scene needs nothing else to run.
class Loading : public testing::Test, public Sandbox {
protected:
    static constexpr const char* LEVEL = "Settings";

    // The catalogue has to come first, with the active level pointed at LEVEL, because the loading
    // screen takes its target from there. The options are spliced into the LoadingController's own
    // fields.
    LoadingController& open(const std::string& options = "") {
        load("- prefab: level_catalogue");
        Levels::Instance()->activeLevelIndex = 0;
        Levels::Instance()->getActiveLevelData().sceneName = LEVEL;
        load(R"(
- name: Loader
  LoadingController: {root: ., listener: ., )" +
             options + R"(}
  LoadingBar: {isOn: true, progressBar: true, GUIelements: {progressBar: Bar}}
  PanelAnimationInfo: {Fade: true, FadeDuration: 0.5, startWithAnimation: true}
  AudioListener: {}
  children: [{name: Bar, Slider: {}}]
)");
        return *LoadingController::Instance();
    }

    // Also true after an additive load, so tests that need the screen gone check the controller's
    // instance as well.
    static bool loaded() { return runtime().sceneName() == LEVEL; }
};

TEST_F(Loading, WithoutAdvertsTheLevelLoadsAfterAQuarterSecond) {
    open();
    wait(0.2s);
    EXPECT_FALSE(loaded());
    wait(0.1s);
    EXPECT_TRUE(loaded());
    EXPECT_FALSE(LoadingController::Instance());
}

// The limit lies between 20.9 and 21.1 seconds. Time scale must be back at 1 by then, or the level
// would start slowed or frozen.
TEST_F(Loading, AnAdvertThatStaysOpenIsGivenUpOnAfter21RealSeconds) {
    open().adsFeedbackAdmobPressed();
    wait(20.9s);
    EXPECT_FALSE(loaded());
    wait(0.2s);
    EXPECT_TRUE(loaded());
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(Loading, ADeveloperLoadWaitsAFrameAndLoadsNothing) {
    LoadingController& loading = open("DEBUG: true");
    const RoutineId load = loading.startRoutine(loading.LoadALevel(LEVEL));
    EXPECT_TRUE(loading.isRoutineRunning(load));
    frames();
    EXPECT_FALSE(loading.isRoutineRunning(load));
    wait(6s);
    EXPECT_FALSE(loaded());
}

TEST_F(Loading, AnAdditiveLoadHappensOnceAndThenTheScreenFadesAway) {
    LoadingController& loading = open("loadAdditive: true");
    wait(0.4s);
    ASSERT_TRUE(loaded() && LoadingController::Instance());
    // The advert's answer arrives after the level is already there. It must not start a second
    // load, which would show up as two SettingsControllers.
    loading.adsFeedBack();
    wait(1s);

    EXPECT_FALSE(LoadingController::Instance());
    EXPECT_EQ(Object::findAll<SettingsController>().size(), 1u);
}

TEST_F(Loading, CanWaitOverTheLevelUntilItIsDismissed) {
    open("loadAdditive: true, waitForDestroySignal: true");
    wait(5s);
    ASSERT_TRUE(loaded() && LoadingController::Instance());
    LoadingController::Instance()->hideLoadingForce();
    frames();
    EXPECT_FALSE(LoadingController::Instance());
}

}  // namespace
}  // namespace qm
