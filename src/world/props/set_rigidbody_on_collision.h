#pragma once

#include <vector>

#include "flow/reset_object_interface.h"
#include "flow/scoring/combo.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace qm {

class Body;

/// Changes a body at the first hit of a round: this is what lets a picture fall off its wall.
class SetRigidbodyOnCollision : public Component, public ResetObjectInterface {
public:
    static void describe(Type<SetRigidbodyOnCollision>& type);

    /// Holds the body again, ready for the next hit.
    void reset() override;

protected:
    bool isSetOffBy(const Collision& collision) const;
    void baseOnCollisionEnter(const Collision& collision);

private:
    void onStart() override;
    void onCollisionEnter(const Collision& collision) override { baseOnCollisionEnter(collision); }

    LayerMask instantPointsMask;      // any contact with these is a hit
    LayerMask conditionalPointsMask;  // a fast one with these is
    float minVelocityToConditionalPoints = 3;
    bool isKinematicAfterCollision = false;
    bool useGravityAfterCollision = false;
    Ref<Body> objectRigidbodyToChange;  // by default its own
    bool doneChanges = false;
};

/// The same, after moving to another parent and sending messages.
class SetRigidbodyOnCollisionExtended : public SetRigidbodyOnCollision {
public:
    static void describe(Type<SetRigidbodyOnCollisionExtended>& type);

    void callAllObjects();
    void forceChangeParentToRoot() { object().setParent({}); }

private:
    void onCollisionEnter(const Collision& collision) override;
    void validate() const override;

    bool changeParent = false;
    Ref<Object> newParent;
    std::vector<ComboReceiverData> callObjects;
};

}  // namespace qm
