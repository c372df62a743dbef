#pragma once

#include <vector>

#include "platform/physics/body.h"
#include "platform/scene/component.h"

namespace qm {

/// Lets a message release or hold bodies, and send the released ones on their way.
class ChangeRigidbodyProperties : public Component {
public:
    static void describe(Type<ChangeRigidbodyProperties>& type);

    /// Stops at the first body that is gone.
    void changeRigidbodyProperties();

protected:
    void switchAndPush(Body& body) const;

private:
    virtual void change(Body& body) const;

    bool isKinematic = false;
    bool useGravity = true;
    bool addForce = false;
    Vec3 forceVector{0};
    bool setVelocity = false;
    Vec3 velocityVector{0};
    std::vector<Ref<Body>> rigidbodies;
};

/// The same with constraints, and never with a velocity.
class ChangeRigidbodyPropertiesExtended : public ChangeRigidbodyProperties {
public:
    static void describe(Type<ChangeRigidbodyPropertiesExtended>& type);

private:
    void change(Body& body) const override;

    Freeze constraints = Freeze::None;
};

/// Releases its body at night, or when told to.
class DisableKinematic : public Component {
public:
    static void describe(Type<DisableKinematic>& type);

    void disableKinematic();

private:
    void onStart() override;
};

}  // namespace qm
