/*
 * Names the movement numbers for reading and holds four of them to their limits when they are
 * changed through a setter. Data is read straight into the members and passes no clamp, so the two
 * routes can leave different values.
 */
#include "character/stats/walking_stats.h"

#include <algorithm>

#include "character/stats/character_clamped_data.h"
#include "character/stats/shared_record_codec.h"

namespace qm {

using Limits = CharacterClampedData;

void WalkingStatsSerializable::describe(Record<WalkingStatsSerializable>& record) {
    using Self = WalkingStatsSerializable;
    record.field("RUN_SPEED", &Self::RUN_SPEED)
        .field("ACCELERATION", &Self::ACCELERATION)
        .field("JUMP_SPEED", &Self::JUMP_SPEED)
        .field("ROTATE_SPEED", &Self::ROTATE_SPEED)
        .field("DOUBLE_JUMP_SPEED", &Self::DOUBLE_JUMP_SPEED)
        .field("canDoubleJump", &Self::canDoubleJump)
        .field("canClimb", &Self::canClimb)
        .field("CLIMB_SPEED", &Self::CLIMB_SPEED)
        .field("isSphereColliderVertical", &Self::isSphereColliderVertical)
        .field("sphereColliderFrontUpDistance", &Self::sphereColliderFrontUpDistance)
        .field("sphereColliderRadius", &Self::sphereColliderRadius)
        .field("sphereColliderRaycastDistance", &Self::sphereColliderRaycastDistance);
}

void WalkingStatsSerializable::set_RUN_SPEED(float value) {
    RUN_SPEED = std::clamp(value, Limits::minRunSpeed, Limits::maxRunSpeed);
}

// set_ACCELERATION(0) stores 2, so the 0 that leaves the matter to the WalkingController can come
// from the default or from data, but not from here.
void WalkingStatsSerializable::set_ACCELERATION(float value) {
    ACCELERATION = std::clamp(value, Limits::minAcceleration, Limits::maxAcceleration);
}

void WalkingStatsSerializable::set_JUMP_SPEED(float value) {
    JUMP_SPEED = std::clamp(value, Limits::minJumpSpeed, Limits::maxJumpSpeed);
}

void WalkingStatsSerializable::set_ROTATE_SPEED(float value) {
    ROTATE_SPEED = std::clamp(value, Limits::minRotateSpeed, Limits::maxRotateSpeed);
}

// Reading data replaces the shared record with a changed copy, so a pointer taken before the read
// still shows the old numbers.
void WalkingStats::describe(Type<WalkingStats>& type) {
    type.field("data", &WalkingStats::data).field("climbCentralPoint", &WalkingStats::climbCentralPoint);
}

void WalkingStats::onCreate() {
    transform_ = object();
    if (!climbCentralPoint) climbCentralPoint = object();
}

}  // namespace qm
