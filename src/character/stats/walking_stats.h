#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace qm {

/// A dog's movement numbers. Speeds are in metres per second.
struct WalkingStatsSerializable {
    static void describe(Record<WalkingStatsSerializable>& record);

    float _RUN_SPEED() const { return RUN_SPEED; }
    float _ACCELERATION() const { return ACCELERATION; }
    float _JUMP_SPEED() const { return JUMP_SPEED; }
    float _ROTATE_SPEED() const { return ROTATE_SPEED; }
    // These clamp to `CharacterClampedData`.
    void set_RUN_SPEED(float value);
    void set_ACCELERATION(float value);
    void set_JUMP_SPEED(float value);
    void set_ROTATE_SPEED(float value);

    float RUN_SPEED = 10;
    float ACCELERATION = 0;  ///< 0 leaves it to the `WalkingController`
    float JUMP_SPEED = 5;
    float ROTATE_SPEED = 3;  ///< radians per second at full stick
    float DOUBLE_JUMP_SPEED = 8;
    bool canDoubleJump = false;
    bool canClimb = true;
    float CLIMB_SPEED = 3;

    // The ground probe: a capsule that is swept downwards, measured on the unscaled model.
    bool isSphereColliderVertical = false;
    float sphereColliderFrontUpDistance = 1;  ///< from its middle to the centre of a cap
    float sphereColliderRadius = 1;
    float sphereColliderRaycastDistance = 1;
};

/// Carries the movement numbers on a dog model.
class WalkingStats : public Component {
public:
    static void describe(Type<WalkingStats>& type);

    /// Shared with the catalogue entry, so that remote settings reach a dog that is already about.
    std::shared_ptr<WalkingStatsSerializable> data = std::make_shared<WalkingStatsSerializable>();
    Ref<Object> transform_;         ///< this object: the middle of the ground probe
    Ref<Object> climbCentralPoint;  ///< the point of the dog that follows a ladder's line

private:
    void onCreate() override;
};

}  // namespace qm
