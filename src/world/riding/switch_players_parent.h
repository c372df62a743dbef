#pragma once

#include "platform/physics/layer_mask.h"

namespace qm {

class Body;
class FollowPoint;
class GameGUIController;
class MovementController;

/// A trigger on a moving object, which carries the dog that walks into it until the player moves or jumps.
class SwitchPlayersParent : public Component {
public:
    static void describe(Type<SwitchPlayersParent>& type);

    /// Lets the dog off; false while it may not leave yet.
    bool disableSwitcher();
    void showGetDownPopup();
    void reenableCollider();

private:
    void onTriggerEnter(Collider& other) override;
    void takeAboard(Object& dog);
    void scheduleTip();

    LayerMask playerMask;
    Ref<Object> parentTransform;  // where the dog sits
    Ref<MovementController> moveController;
    Ref<GameGUIController> guiController;
    int LayerToChange = 0;  // the dog's while it rides
    int maxTipCount = 1;
    float maxTipTime = 10;
    float minTipTime = 3;
    float minTimeToLeave = 0.3f;
    float reenableReEnterAfter = 2;

    Ref<Object> playerObject;
    Ref<Body> playerRigidbody;
    Ref<FollowPoint> follow;
    int cachedLayer = 0;
    int getDownShownCount = 0;
    double timeWhenCanDisable = 0;
    double timeWhenGetDownShowPossible = 0;
};

}  // namespace qm
