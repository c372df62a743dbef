#pragma once

#include <vector>

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace qm {

class CharacterStats;
class MovementController;

/// A contact of the dog, and when it began.
struct CollisionTimes {
    bool checkIfQualifiesForCheck(float minTime) const { return time + minTime < Time::now(); }

    double time = 0;
    Ref<Collider> collider;
};

/// Turns a dog's contacts into the ground flag, the ends of jumps and the starts of climbs.
class CollisionHandler : public Component {
public:
    static void describe(Type<CollisionHandler>& type);

    Ref<CharacterStats> CharStats() const { return charStats; }

    void addCollision(Collider& col);
    void removeCollision(Collider& col);
    /// Whether some contact is older than `mintime`.
    bool shouldCheckCollisions(float mintime) const;
    /// Ends a jump that came to rest on something other than the ground.
    void checkCollisions();

    Ref<MovementController> moveController;  ///< contacts are ignored without it

private:
    void onCreate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

    Ref<CharacterStats> charStats;
    LayerMask groundMask;
    LayerMask climbMask;
    float stillCollisionCheckTime = 0.1f;
    float stillCollisionMinTime = 0.2f;
    std::vector<CollisionTimes> collisionStayColliders;
};

}  // namespace qm
