/*
 * Does its work as soon as the component starts: it removes the player's objects, empties the
 * stored preferences while carrying a few values across, and loads preSplashScreen after a pause.
 * The values to carry must be read before the wipe and written after it, so the order inside
 * onStart matters.
 */
#include "backend/logout_handler.h"

#include "analytics/brain_cloud_analytics.h"
#include "backend/ab_test_settings.h"
#include "flow/scene_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "state/prefs_keys_cloud_flags.h"
#include "state/prefs_keys_daily_bonus.h"

namespace qm {
namespace {

constexpr double RESTART_DELAY = 2;

/// The components that belong to the device rather than to the player. The platform's services are no scene objects.
constexpr std::string_view KEPT_KINDS[] = {"LogoutHandler",      "AchievementsController",      "GCState",
                                           "BundleDownloader",   "PushNotificationsController", "GPGameServices",
                                           "EveryplayController"};

bool isKept(const Ref<Component>& component) {
    return std::ranges::count(KEPT_KINDS, component->type().name) > 0;
}

}  // namespace

void LogoutHandler::onStart() {
    destroyTheGame();

    const bool usedLogin = PrefsKeysCloudFlags::getUsedLogin();
    // A copy, so that the tests can be applied again once the stored preferences are gone.
    const std::vector<ABTest> tests = ABTestSettings::activeTests;
    PrefsKeysDailyBonus::cachePrefs();

    prefs().deleteAll();  // with the backend client's ids

    if (!tests.empty()) ABTestSettings::applyMultipleABTests(tests);
    PrefsKeysCloudFlags::setUsedLogin(usedLogin);
    PrefsKeysDailyBonus::savePrefsFromCache();

    Time::setScale(1);
    invoke(&LogoutHandler::loadNextScene, RESTART_DELAY);
}

void LogoutHandler::destroyTheGame() {
    for (const Ref<Component>& component : Object::findAll<Component>()) {
        Object& root = component->object().root();
        // One kept component anywhere under a root saves the whole tree. That includes this
        // handler's own, without which the delayed loadNextScene would have nothing to run on.
        if (std::ranges::none_of(root.getAll(), isKept)) root.destroy();
    }
}

void LogoutHandler::loadNextScene() {
    BrainCloudAnalytics::reportLogoutSuccess();
    runtime().loadScene(SceneManager::preSplashScreen);
}

}  // namespace qm
