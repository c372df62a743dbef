/*
 * Times a tip and decides by chance whether it appears. Creation or invokeTip() starts a random
 * delay, its end calls showTip(), and a tip that passes the checks goes to the TipController.
 */
#include "flow/tips/tip_invoke.h"

#include "flow/game_state.h"
#include "flow/tips/tip_controller.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"
#include "platform/widgets/localization.h"

namespace qm {

void TipInvoke::describe(Type<TipInvoke>& type) {
    type.field("textLocalizationKey", &TipInvoke::textLocalizationKey)
        .field("invokeAfterMin", &TipInvoke::invokeAfterMin)
        .field("invokeAfterMax", &TipInvoke::invokeAfterMax)
        .field("probability", &TipInvoke::probability)
        .field("closeTipWithOk", &TipInvoke::closeTipWithOk)
        .field("autoFadeDuration", &TipInvoke::autoFadeDuration)
        .field("invokeOnStart", &TipInvoke::invokeOnStart)
        .field("activeTip", &TipInvoke::activeTip)
        .field("activeOnlyOnce", &TipInvoke::activeOnlyOnce);
    type.method("invokeTip", &TipInvoke::invokeTip)
        .method("showTip", &TipInvoke::showTip)
        .method("breakInvoke", &TipInvoke::breakInvoke);
}

void TipInvoke::onCreate() {
    if (const Ref<Renderer> marker = sibling<Renderer>()) marker->setEnabled(false);
    // The lower bound is settled first and then lifts the upper one: 0 and 0 become 0.1 and 0.1,
    // while 3 and 1 become 3 and 3.
    invokeAfterMin = std::max(invokeAfterMin, SHORTEST_DELAY);
    invokeAfterMax = std::max(invokeAfterMax, invokeAfterMin);
    if (invokeOnStart) schedule();
}

void TipInvoke::invokeTip() {
    if (activeTip) schedule();
}

void TipInvoke::schedule() {
    invoke(&TipInvoke::showTip, asWritten(rng().range(invokeAfterMin, invokeAfterMax)));
}

void TipInvoke::showTip() {
    // The tip can also be called for directly; a delay still running would then bring it a second
    // time.
    cancelInvoke();
    if (GameState::MultiplayerMode()) return;
    // The online check above returns before this line and leaves the tip unspent.
    if (activeOnlyOnce && !std::exchange(activeTip, false)) return;
    // With a probability of 0.25, a draw of 0.6 shows nothing and 0.2 shows the tip.
    if (rng().value() > probability) return;
    TipController::Instance()->showTip(closeTipWithOk, localize(textLocalizationKey), autoFadeDuration);
}

}  // namespace qm
