/*
 * Runs the overlay that other code reaches through `Instance`. This component keeps the state, the
 * waits and the pending close message, and leaves the display to its view, which `init` has to
 * create before messages or the loading indicator can be shown. Waits are routines that resume
 * after real seconds. Save trouble is noticed by polling: once in `init` for a damaged file, and
 * in each frame for a failing save.
 */
#include "gui/overlay/info_feedback.h"

#include <utility>

#include "backend/connection_checker.h"
#include "gui/localization/string_keys.h"
#include "gui/overlay/info_feedback_gui.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/prefab.h"
#include "platform/scene/runtime.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/widget.h"
#include "state/static_helpers.h"

namespace qm {
namespace {

/// In front of every scene's own panels.
constexpr int OVERLAY_DEPTH = 31;

}  // namespace

Ref<InfoFeedback> InfoFeedback::Instance() {
    // The empty reference is still returned after the error, so a caller that may run too early
    // should ask `isReady` first.
    if (!instance) logError("RewardFeedback, instance does not exist!");
    return instance;
}

void InfoFeedback::onCreate() {
    // The start-up scenes run again after a logout.
    if (instance) instance->object().destroy();
    instance = this;
    object().keepAcrossScenes();
}

void InfoFeedback::init() {
    if (feedbackGUI) return;
    const Ref<Object> view = instantiate(Prefab{"FeedbackGUI"});
    view->setParent(object());
    feedbackGUI = view->get<InfoFeedbackGUI>();
    // This has to come after the assignment above, because the message is shown through
    // `feedbackGUI`.
    tellOfDamagedSave();
}

void InfoFeedback::tellOfDamagedSave() {
    // The flag is static, so an overlay that replaces this one does not repeat the message. It is
    // set only if a damaged file was found, since the exchange stands behind the `&&`.
    if (prefs().damagedFile() && !std::exchange(toldOfDamagedSave, true)) showFeedback(localize("save damaged"), 0, 0);
}

void InfoFeedback::onFrame() {
    tellOfUnsavedProgress();
}

/// Once each time saving starts to fail, or fails for another reason.
void InfoFeedback::tellOfUnsavedProgress() {
    const SaveProblem problem = prefs().saveProblem();
    // The order of the tests matters. Without a view the line stops before the exchange, so the
    // problem is not marked as told and appears once the view exists. The exchange also records a
    // return to `none`, which lets the same failure be told again later.
    if (!feedbackGUI || problem == std::exchange(toldOfSaveProblem, problem) || problem == SaveProblem::none) return;
    const char* key = problem == SaveProblem::full       ? "save failing full"
                      : problem == SaveProblem::readOnly ? "save failing read-only"
                                                         : "save failing";
    std::string text = localize(key);
    constexpr std::string_view PLACE = "{folder}";
    // Only the first placeholder is filled in; a translation without one is shown unchanged.
    if (const std::size_t place = text.find(PLACE); place != text.npos) {
        text.replace(place, PLACE.size(), prefs().folder().string());
    }
    showFeedback(text, 0, 0);
}

void InfoFeedback::onSceneLoaded() {
    StaticHelpers::Log("feedbackGuiLevelLOaded : " + runtime().sceneName());
    const Ref<Object> screenRoot = Object::findWithTag("GUIRoot");
    // In a scene without a tagged root the view keeps the scale and depth it had.
    if (!screenRoot || !feedbackGUI) return;
    feedbackGUI->object().setLocalScale(screenRoot->localScale());
    feedbackGUI->sibling<Panel>()->setDepth(OVERLAY_DEPTH);
}

void InfoFeedback::showFeedback(const std::string& title, int goldValue, int gemValue) {
    feedbackGUI->showFeedback(title, goldValue, gemValue);
}

void InfoFeedback::hideFeedback() {
    if (receiver && !method.empty())
        StaticHelpers::SendCustomMessage(std::exchange(receiver, {}), std::exchange(method, {}), object());
    feedbackGUI->hideFeedbackPopup();
}

void InfoFeedback::setReceiverOnFeedbackClose(Ref<Object> closeReceiver, std::string closeMethod) {
    // There is one slot: a later call replaces a receiver that is still waiting.
    receiver = closeReceiver;
    method = std::move(closeMethod);
}

void InfoFeedback::showLoadingBar() {
    feedbackGUI->showLoadingBar();
}

void InfoFeedback::showLoadingBar(float hideAfterSeconds) {
    showLoadingBar();
    startRoutine(hideLoadingAfter(hideAfterSeconds));
}

Routine InfoFeedback::hideLoadingAfter(float delay) {
    co_await realSeconds(delay);
    hideLoading();
}

void InfoFeedback::hideLoading() {
    feedbackGUI->hideFeedbackLoading();
}

void InfoFeedback::checkInternetConnection(Ref<Object> answerTo, std::string internetConnectionOnMethod,
                                           std::string internetConnectionOffMethod, float loadingTime) {
    startRoutine(checkConnection(answerTo, std::move(internetConnectionOnMethod),
                                 std::move(internetConnectionOffMethod), loadingTime));
}

// The strings are taken by value because the routine outlives the call that started it; references
// could dangle after the `co_await`.
Routine InfoFeedback::checkConnection(Ref<Object> answerTo, std::string onMethod, std::string offMethod,
                                      float loadingTime) {
    showLoadingBar();
    const bool online = ConnectionChecker::isConnectedToInternet();
    co_await realSeconds(loadingTime);
    hideLoading();
    if (!online) showFeedback(localize(StringKeys::NO_INTERNET_ACCESS), 0, 0);
    // The answer goes last, so a message box opened by the receiver replaces the offline notice
    // instead of being overwritten by it.
    StaticHelpers::SendCustomMessage(answerTo, online ? onMethod : offMethod, object());
}

void InfoFeedback::showInHouseAd_Interstitial(TexturePtr banner) {
    // An advert may be offered before `init` has run, so a missing view or picture is logged and
    // the call dropped.
    if (!feedbackGUI) return StaticHelpers::Log("ERROR - FEEDBACK GUI IS NULL : " + runtime().sceneName());
    if (!banner) return StaticHelpers::Log("Banner IS NULL");
    feedbackGUI->showInHouseAd_Interstitial(std::move(banner));
}

void InfoFeedback::showInHouseAd_Banner(TexturePtr banner) {
    if (feedbackGUI) feedbackGUI->showInHouseAd_Banner(std::move(banner));
}

void InfoFeedback::hideInHouseAd_Interstitial() {
    if (feedbackGUI) feedbackGUI->hideInHouseAd_Interstitial();
}

void InfoFeedback::hideInHouseAd_Banner() {
    if (feedbackGUI) feedbackGUI->hideInHouseAd_Banner();
}

void InfoFeedback::inHouseAdBannerPressed() {
    feedbackGUI->inHouseAdBannerPressed();
}

void InfoFeedback::showDailyBonus(int day) {
    feedbackGUI->showDailyBonus(day);
}

}  // namespace qm
