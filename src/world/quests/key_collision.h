#pragma once

#include "platform/physics/layer_mask.h"
#include "world/triggers/event_receiver_data.h"

namespace qm {

class Interaction;
class RandomSpawner;

/// A key that the dog collects by walking into its trigger.
class KeyCollision : public Component {
public:
    static void describe(Type<KeyCollision>& type);

private:
    void onTriggerEnter(Collider& other) override;
    void validate() const override;

    LayerMask collisionMask;
    Ref<Object> eventReceiver;
    std::string methodName;
    Ref<Interaction> keyInteraction;
    std::vector<EventReceiverData> otherObjectsToCall;
    Ref<RandomSpawner> spawner;  // its parent's when not authored
    std::vector<Ref<Object>> objectsToDestroyOnCollect;
};

}  // namespace qm
