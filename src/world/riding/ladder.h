#pragma once

#include "platform/scene/component.h"

namespace qm {

/// A trigger that starts the dog climbing from `startPoint` to `endPoint`, and sets it down at `goToPoint`.
class Ladder : public Component {
public:
    static void describe(Type<Ladder>& type);

    /// Of unit length.
    Vec3 ClimbDirection() const { return climbDirection; }
    void setClimbDirection(Vec3 direction) { climbDirection = direction; }

    /// Switches the trigger off for a while, so that a dog that has just left is not caught again.
    void desactivate(double timeToReactivate);
    void reactivate();

    Ref<Object> startPoint;
    Ref<Object> endPoint;
    Ref<Object> goToPoint;
    bool correctRotation = true;  ///< the dog takes this object's rotation

private:
    void onCreate() override;

    Vec3 climbDirection{0};
};

}  // namespace qm
