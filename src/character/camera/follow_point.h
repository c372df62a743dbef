#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Gives its object another's position, and on request its rotation, in every frame.
class FollowPoint : public Component {
public:
    /// After whatever moves the target, and before the cameras.
    static constexpr int STEP_ORDER = 10;

    static void describe(Type<FollowPoint>& type);

    void StartFollowing() { shouldFollow = true; }
    void StopFollowing() { shouldFollow = false; }
    void StartRotating() { shouldFollowRotation = true; }
    void StopRotating() { shouldFollowRotation = false; }
    void StartFollowingAll() { shouldFollow = shouldFollowRotation = true; }
    void StopFollowingAll() { shouldFollow = shouldFollowRotation = false; }

    Ref<Object> target;
    bool shouldFollow = true;
    bool shouldFollowRotation = false;
    bool lateUpdate = true;  ///< follows in the late step rather than in the frame step

private:
    void onFrame() override;
    void onLateFrame() override;
    void follow();
};

}  // namespace qm
