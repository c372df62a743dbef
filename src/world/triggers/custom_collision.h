#pragma once

#include <string>
#include <vector>

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"
#include "world/triggers/event_receiver_data.h"

namespace qm {

/// Sends messages when something touches its body, or the dog's attack hits it.
class CustomCollision : public Component {
public:
    static void describe(Type<CustomCollision>& type);

    /// Sends them now, whatever its switches say.
    void processCustomCollision();
    void disableCustomCollision() { isActive = false; }
    void enableCustomCollision() { isActive = true; }

private:
    void onCollisionEnter(const Collision& collision) override;
    void validate() const override;

    LayerMask collisionMask;
    bool tagRequired = false;
    std::string tagIfRequired;
    Ref<Object> eventReceiver;
    std::string methodName;
    std::vector<EventReceiverData> otherObjectsToCall;
    bool isActive = true;
};

}  // namespace qm
