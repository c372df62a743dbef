/*
 * Carries the dog on a moving object. Entering the trigger stops the dog's movement, makes it
 * follow `parentTransform` and freezes its body; `disableSwitcher` reverses this and shuts the
 * trigger for a while. In between, `MoveState` and `GameState` record that a ride is on, and a tip
 * on getting down may be shown.
 */
#include "world/riding/switch_players_parent.h"

#include <algorithm>

#include "character/camera/follow_point.h"
#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "flow/game_state.h"
#include "gui/hud/game_gui_controller.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"
#include "platform/widgets/localization.h"

namespace qm {

namespace {

constexpr const char* GET_DOWN_TIP = "Move or jump to get of the vacuum cleaner";
constexpr float TIP_DURATION = 4;

}  // namespace

void SwitchPlayersParent::describe(Type<SwitchPlayersParent>& type) {
    type.field("playerMask", &SwitchPlayersParent::playerMask)
        .field("parentTransform", &SwitchPlayersParent::parentTransform)
        .field("moveController", &SwitchPlayersParent::moveController)
        .field("guiController", &SwitchPlayersParent::guiController)
        .field("LayerToChange", &SwitchPlayersParent::LayerToChange)
        .field("maxTipCount", &SwitchPlayersParent::maxTipCount)
        .field("maxTipTime", &SwitchPlayersParent::maxTipTime)
        .field("minTipTime", &SwitchPlayersParent::minTipTime)
        .field("minTimeToLeave", &SwitchPlayersParent::minTimeToLeave)
        .field("reenableReEnterAfter", &SwitchPlayersParent::reenableReEnterAfter)
        .method("showGetDownPopup", &SwitchPlayersParent::showGetDownPopup)
        .method("reenableCollider", &SwitchPlayersParent::reenableCollider);
}

void SwitchPlayersParent::onTriggerEnter(Collider& other) {
    if (!playerMask.contains(other.object().layer()) || !moveController || !guiController) return;
    // Clears calls left pending here before the new tip is scheduled, so tips do not pile up.
    cancelInvoke();
    takeAboard(other.object());
    scheduleTip();
    timeWhenCanDisable = Time::now() + minTimeToLeave;
}

void SwitchPlayersParent::takeAboard(Object& dog) {
    playerObject = dog;
    playerRigidbody = dog.get<Body>();
    // The old layer has to be read before it is overwritten, since `disableSwitcher` puts it back.
    cachedLayer = dog.layer();
    dog.setLayer(LayerToChange);

    MoveState& state = *MoveState::Instance();
    // The jump or the move is ended before the dog is repositioned, and which of the two depends
    // on `isFlying`.
    state.isFlying ? moveController->tryToEndJump() : moveController->endMove(Vec2(0));
    dog.setPosition(parentTransform->position());
    // The follow component is added on the first ride and reused on later ones, where it is only
    // started again.
    if (!follow) {
        follow = dog.add<FollowPoint>();
        follow->target = parentTransform;
        follow->lateUpdate = false;
    }
    follow->StartFollowingAll();

    state.parentSwitcher = this;
    state.isGrounded = true;
    GameState::Instance()->parentSwitched = true;
    // A dog without a body still rides; only the freezing of its physics is skipped.
    if (!playerRigidbody) return;
    playerRigidbody->setKinematic(true);
    playerRigidbody->setUsesGravity(false);
    playerRigidbody->setConstraints(Freeze::All);
}

void SwitchPlayersParent::scheduleTip() {
    // The count grows when a tip is shown, not when it is scheduled, so a ride that ends too early
    // does not use one up.
    if (getDownShownCount >= maxTipCount) return;
    const auto remaining = static_cast<float>(timeWhenGetDownShowPossible - Time::now());
    // The wait is capped at `maxTipTime`, then raised to at least `minTipTime`. With the defaults
    // 10 and 3, a first ride waits 3 s. If another tip is allowed and the last came at 100 s,
    // boarding at 104 s waits 6 s, and boarding at 109 s waits 3 s, not 1.
    invoke(&SwitchPlayersParent::showGetDownPopup, std::max(minTipTime, std::min(remaining, maxTipTime)));
}

void SwitchPlayersParent::showGetDownPopup() {
    guiController->showTip(false, true, localize(GET_DOWN_TIP), TIP_DURATION, {}, {});
    ++getDownShownCount;
    timeWhenGetDownShowPossible = Time::now() + maxTipTime;
}

bool SwitchPlayersParent::disableSwitcher() {
    // A caller that gets false must treat the dog as still aboard: nothing has been changed.
    if (!moveController || !guiController || Time::now() < timeWhenCanDisable) return false;
    // The dog is still at the trigger when it leaves, so the collider goes off to keep it from
    // being taken aboard again at once.
    sibling<Collider>()->setEnabled(false);
    if (playerRigidbody) {
        // Position is freed while rotation stays frozen. These are fixed values, not ones saved on
        // boarding.
        playerRigidbody->setConstraints(Freeze::Rotation);
        playerRigidbody->setUsesGravity(true);
        playerRigidbody->setKinematic(false);
    }
    if (follow) follow->StopFollowingAll();
    if (playerObject) {
        playerObject->setLayer(cachedLayer);
        playerObject->setParent({});
    }
    playerObject = {};
    playerRigidbody = {};

    // This must come before the `invoke` below, or it would cancel the call that turns the
    // collider back on.
    cancelInvoke();
    MoveState::Instance()->parentSwitcher = {};
    GameState::Instance()->parentSwitched = false;
    invoke(&SwitchPlayersParent::reenableCollider, reenableReEnterAfter);
    return true;
}

void SwitchPlayersParent::reenableCollider() {
    sibling<Collider>()->setEnabled(true);
}

}  // namespace qm
