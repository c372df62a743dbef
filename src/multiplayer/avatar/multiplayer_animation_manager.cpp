/*
 * Mirrors the switch to movement but not the steps that follow. While the movement animation is
 * on, each peer records the avatar's recent positions, and those that do not own it derive a speed
 * from them and drive the walk animation with it.
 */
#include "multiplayer/avatar/multiplayer_animation_manager.h"

#include "platform/scene/type.h"

namespace qm {

void MultiplayerAnimationManager::describe(Type<MultiplayerAnimationManager>& type) {
    type.inherit<MirroredAnimationManager>()
        .field("maxMovementPositions", &MultiplayerAnimationManager::maxMovementPositions)
        .remote("changeAnimationToMovement", &AnimationManager::changeAnimationToMovement);
}

void MultiplayerAnimationManager::changeAnimationToMovement(float maximumSpeed) {
    // Old samples would count the time spent in another activity as part of the walk.
    movements.clear();
    mirror(&AnimationManager::changeAnimationToMovement, maximumSpeed);
    AnimationManager::changeAnimationToMovement(maximumSpeed);
}

float MultiplayerAnimationManager::currentVelocity() const {
    // One sample, or several with the same time, give no speed; without the check the division
    // would be by zero.
    if (movements.size() < 2 || movements.back().time == movements.front().time) return 0;
    // Uses the straight line between the oldest and newest sample: 0.5 units in 0.1 seconds gives
    // 5. Walking a curve therefore reads as slower.
    return glm::distance(movements.back().position, movements.front().position) /
           static_cast<float>(movements.back().time - movements.front().time);
}

void MultiplayerAnimationManager::onFrame() {
    if (!isMovementAnimation) return;
    movements.push_back({object().position(), Time::now()});
    if (std::ssize(movements) > maxMovementPositions) movements.pop_front();
    // `playWalkAnimation` is not mirrored in this class, so this stays local.
    if (!isMine() && maxVelocity > 0) playWalkAnimation(currentVelocity(), maxVelocity);
}

}  // namespace qm
