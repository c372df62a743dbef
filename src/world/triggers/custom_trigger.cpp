/*
 * Watches a collider for visitors and carries out a set of effects when one passes the layer and
 * tag filters. `onCreate` loads the saved record and decides whether the collider starts on;
 * `onTriggerEnter` filters and notes the visitor; `processTriggerEntered` does the rest. The noted
 * visitor stays set afterwards, and other components can read it.
 */
#include "world/triggers/custom_trigger.h"

#include "flow/levels/levels.h"
#include "flow/scoring/point_controller.h"
#include "gui/hud/game_gui_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"
#include "platform/widgets/localization.h"
#include "state/prefs_keys_interactions.h"
#include "world/interactions/interaction_controller.h"
#include "world/sounds/play_simple_sound.h"
#include "world/triggers/receivers.h"

namespace qm {

void CustomTrigger::describe(Type<CustomTrigger>& type) {
    type.field("textWhenEntered", &CustomTrigger::textWhenEntered)
        .field("textColor", &CustomTrigger::textColor)
        .field("tipInsteadOfText", &CustomTrigger::tipInsteadOfText)
        .field("tipDuration", &CustomTrigger::tipDuration)
        .field("destroyCollider", &CustomTrigger::destroyCollider)
        .field("reactivateColliderLater", &CustomTrigger::reactivateColliderLater)
        .field("timeToReactivate", &CustomTrigger::timeToReactivate)
        .field("callObject", &CustomTrigger::callObject)
        .field("methodName", &CustomTrigger::methodName)
        .field("otherObjectsToCall", &CustomTrigger::otherObjectsToCall)
        .field("saveInPrefs", &CustomTrigger::saveInPrefs)
        .field("prefsID", &CustomTrigger::prefsID)
        .field("isLevelExclusive", &CustomTrigger::isLevelExclusive)
        .field("isOneTime", &CustomTrigger::isOneTime)
        .field("showTextOnce", &CustomTrigger::showTextOnce)
        .field("isFirstTime", &CustomTrigger::isFirstTime)
        .field("triggerMask", &CustomTrigger::triggerMask)
        .field("isTagRequired", &CustomTrigger::isTagRequired)
        .field("tagIfRequired", &CustomTrigger::tagIfRequired)
        .field("points", &CustomTrigger::points)
        .field("desactivateOnStart", &CustomTrigger::desactivateOnStart)
        .field("activateDelayTime", &CustomTrigger::activateDelayTime)
        .field("playSound", &CustomTrigger::playSound)
        .field("simpleSoundToPlay", &CustomTrigger::simpleSoundToPlay)
        .field("callObjectThatTriggered", &CustomTrigger::callObjectThatTriggered)
        .method("activate", &CustomTrigger::activate)
        .method("desactivate", &CustomTrigger::desactivate)
        .method("activateDelay", &CustomTrigger::activateDelay)
        .method("cancelActivateDelay", &CustomTrigger::cancelActivateDelay)
        .method("setObjectEntered", &CustomTrigger::setObjectEntered)
        .method("processTriggerEntered", &CustomTrigger::processTriggerEntered);
}

void CustomTrigger::validate() const {
    // With `callObjectThatTriggered` set, `methodName` may be meant for the visitor, which is not
    // known until it enters.
    if (!callObjectThatTriggered) checkMessage(callObject, methodName);
    checkMessages(otherObjectsToCall);
}

void CustomTrigger::onCreate() {
    if (saveInPrefs) {
        // Must come before the lookup, which uses the id as its key. Objects with the same name
        // and no id of their own share one record.
        if (prefsID.empty()) prefsID = object().name();
        isFirstTime = !hasFiredBefore();
    }
    if (!simpleSoundToPlay) simpleSoundToPlay = sibling<PlaySimpleSound>();

    if (desactivateOnStart) {
        // Skips `desactivate`, which could start a timer that arms it again; here it stays off
        // until something activates it.
        setArmed(false);
    } else if (!isOneTime || isFirstTime) {
        activate();
    } else {
        desactivate();
    }
}

void CustomTrigger::setArmed(bool armed) {
    if (const Ref<Collider> volume = sibling<Collider>()) volume->setEnabled(armed);
}

void CustomTrigger::activate() {
    setArmed(true);
}

void CustomTrigger::desactivate() {
    setArmed(false);
    // With a time of 30, a trigger disarmed at 100 is armed again at 130.
    if (reactivateColliderLater) invoke(&CustomTrigger::activate, timeToReactivate);
}

void CustomTrigger::activateDelay() {
    invoke(&CustomTrigger::activate, activateDelayTime);
}

void CustomTrigger::cancelActivateDelay() {
    setArmed(false);
    // Clears the waits begun by `activateDelay` and by `desactivate` alike.
    cancelInvoke();
}

void CustomTrigger::onTriggerEnter(Collider& other) {
    Object& visitor = other.object();
    if (!triggerMask.contains(visitor.layer())) return;
    if (isTagRequired && visitor.tag() != tagIfRequired) return;
    // Set before firing, because the messages below pass it on. A caller that fires directly
    // should use `setObjectEntered` first, or the previous visitor, or null, is sent.
    objectThatTriggered = visitor;
    processTriggerEntered();
}

void CustomTrigger::processTriggerEntered() {
    // `isFirstTime` is settled by `onCreate` and firing leaves it alone, so the answer stays the
    // same for the whole visit.
    if (!textWhenEntered.empty() && (!showTextOnce || isFirstTime)) showText();

    StaticHelpers::SendCustomMessage(callObject, methodName, objectThatTriggered);
    // The visitor gets the same method as `callObject`, with itself as the argument.
    if (callObjectThatTriggered) StaticHelpers::SendCustomMessage(objectThatTriggered, methodName, objectThatTriggered);
    sendToAll(otherObjectsToCall, object());

    if (playSound && simpleSoundToPlay) simpleSoundToPlay->playSound();
    if (saveInPrefs) rememberFiring();
    if (destroyCollider) desactivate();
    // Zero and negative values pay nothing.
    if (points > 0) PointController::Instance()->addPoints(points, std::string(), false);
}

// Does nothing when there is no interaction controller or it has no GUI. `tipDuration` matters
// only for the tip and `textColor` only for the label.
void CustomTrigger::showText() const {
    const Ref<InteractionController> interactions = InteractionController::Instance();
    if (!interactions || !interactions->guiController) return;
    if (tipInsteadOfText) {
        interactions->guiController->showTip(false, true, localize(textWhenEntered), tipDuration, nullptr, {});
    } else {
        interactions->guiController->showCompletedComboLabel(localize(textWhenEntered), textColor);
    }
}

// Must choose its key as `rememberFiring` does: id and active level when level exclusive,
// otherwise the id alone. If the two differed, a saved firing would not be found.
bool CustomTrigger::hasFiredBefore() const {
    if (!isLevelExclusive) return PrefsKeysInteractions::getInteractionFinished(prefsID);
    return PrefsKeysInteractions::getInteractionFinished(prefsID, Levels::Instance()->getActiveLevel());
}

void CustomTrigger::rememberFiring() const {
    if (isLevelExclusive) {
        PrefsKeysInteractions::setInteractionFinished(prefsID, true, Levels::Instance()->getActiveLevel());
    } else {
        PrefsKeysInteractions::setInteractionFinished(prefsID, true);
    }
}

}  // namespace qm
