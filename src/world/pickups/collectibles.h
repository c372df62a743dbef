#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

/// Goes away and sends a message when anything at all touches it.
class Collectibles : public Component {
public:
    static void describe(Type<Collectibles>& type);

    void processCollision();
    void Send();

private:
    void onCollisionEnter(const Collision&) override { processCollision(); }
    void onTriggerEnter(Collider&) override { processCollision(); }

    bool destroyOnTouch = true;
    bool customMethod = false;  // whether to send the message
    Ref<Object> target;         // by default its own object
    std::string functionName;
    bool includeChildren = false;
    bool singleTouch = true;
    bool collected = false;
};

}  // namespace qm
