#pragma once

#include <deque>

#include "multiplayer/avatar/mirrored_animation_manager.h"

namespace qm {

/// The avatars' animation player. It sends only the changes of activity: the other peers pace the legs by the speed
/// that they see.
class MultiplayerAnimationManager : public MirroredAnimationManager {
public:
    struct MovementInTime {
        Vec3 position{0};
        double time = 0;
    };

    static void describe(Type<MultiplayerAnimationManager>& type);

    void changeAnimationToMovement(float maximumSpeed) override;
    /// The average over the last few frames of walking.
    float currentVelocity() const;

private:
    void onFrame() override;

    int maxMovementPositions = 6;
    std::deque<MovementInTime> movements;
};

}  // namespace qm
