#pragma once

#include <string>
#include <vector>

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"
#include "world/triggers/event_receiver_data.h"

namespace qm {

class PlaySimpleSound;

/// A volume that, when something enters it, can show a text, send messages, sound, pay points and remember that it has.
/// It is armed while its collider is on.
class CustomTrigger : public Component {
public:
    static void describe(Type<CustomTrigger>& type);

    void activate();
    void desactivate();
    void activateDelay();
    /// Disarms it, and forgets every plan to arm it again.
    void cancelActivateDelay();

    void setObjectEntered(Ref<Object> entered) { objectThatTriggered = entered; }
    Ref<Object> ObjectThatTriggered() const { return objectThatTriggered; }
    /// Fires it, armed or not.
    void processTriggerEntered();

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void validate() const override;

    void setArmed(bool armed);
    void showText() const;
    bool hasFiredBefore() const;
    void rememberFiring() const;

    LayerMask triggerMask;
    bool isTagRequired = false;
    std::string tagIfRequired;

    std::string textWhenEntered;  // a text key, or the text itself
    Color textColor;
    bool tipInsteadOfText = false;
    float tipDuration = 2;
    bool showTextOnce = false;

    Ref<Object> callObject;  // gets `methodName`, with what entered as the argument
    std::string methodName;
    bool callObjectThatTriggered = false;
    std::vector<EventReceiverData> otherObjectsToCall;  // get this object as the argument

    bool playSound = false;
    Ref<PlaySimpleSound> simpleSoundToPlay;  // by default the one on this object
    int points = 0;

    bool desactivateOnStart = false;
    bool destroyCollider = true;  // firing disarms it
    bool reactivateColliderLater = false;
    float timeToReactivate = 30;
    float activateDelayTime = 1;

    bool saveInPrefs = false;
    std::string prefsID;  // by default the object's name
    bool isLevelExclusive = false;
    bool isOneTime = false;   // once it has fired, later visits find it disarmed
    bool isFirstTime = true;  // as of the start of this visit

    Ref<Object> objectThatTriggered;
};

}  // namespace qm
