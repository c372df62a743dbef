#pragma once

#include "character/camera/move_camera.h"
#include "platform/physics/layer_mask.h"

namespace qm {

class FollowPoint;

/// Orbits the dog. Swipes turn it; left alone it drifts back behind the dog, and it keeps in front of walls.
class MoveCamera3rdPerson : public MoveCamera {
public:
    static void describe(Type<MoveCamera3rdPerson>& type);

    void rotate(Vec2 deltaPosition);
    void endRotation(Vec2 deltaPosition);
    /// One frame of the drift towards the dog's heading and the starting pitch.
    void slowComeback();
    void updateCentralPointRotation();
    /// Places the camera on its orbit, or short of whatever is in the way.
    void snapUpdateCamera();
    /// Takes the dog's heading at once.
    void jumpBehindTarget();
    /// How near the camera comes to what it stops at.
    float radius() const { return cameraDimensions; }

    Ref<Object> rotateAroundTransform;  ///< the dog
    Ref<Object> rotatingCentralPoint;   ///< the camera's parent
    Ref<Object> lookAtPoint;
    Ref<FollowPoint> followingCameraPoint;
    float constantDistance = 2.25f;

private:
    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;
    float headroom(float height) const;
    Vec3 clearAboveDog(Vec3 subject) const;
    /// Where the camera goes on its way from the subject towards where it is wanted.
    Vec3 clearOfWalls(Vec3 subject, Vec3 wanted, float distance);

    // The share of the gap that the drift closes per second.
    float damping = 1;                  // while the dog stands
    float followDamping = 8;            // while it moves
    float closeAngleFollowDamping = 8;  // for small gaps, where the rate would be 0
    bool slowComebackStaticX = false;
    bool slowComebackStaticY = false;
    bool slowComebackMovingX = true;
    bool slowComebackMovingY = true;
    float startRotationY = 0;

    LayerMask mask;                 // what the camera cannot pass
    float cameraDimensions = 0.5f;  // its radius; keep it below the dog's, as a sweep ignores a wall it starts in
    float shortDistance = 0.7f;

    float reach = -1;  // from the subject to the camera, as eased out; below 0 before the first placement
    double placedAt = 0;
};

}  // namespace qm
