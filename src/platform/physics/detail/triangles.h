#pragma once

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "platform/physics/detail/bullet.h"

namespace qm {

/// Visits, as shapes in the mesh's own space, those of its triangles that may reach into a box in the world.
template <class Visit>
void forEachTriangle(const btCollisionShape& mesh, const btTransform& pose, const Aabb& near, Visit visit) {
    struct Visitor : btTriangleCallback {
        explicit Visitor(Visit& function) : visit(function) {}
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            visit(triangle);
        }
        Visit& visit;
    } visitor(visit);

    Aabb local;
    btTransformAabb(near.min, near.max, 0, pose.inverse(), local.min, local.max);
    static_cast<const btConcaveShape&>(mesh).processAllTriangles(&visitor, local.min, local.max);
}

}  // namespace qm
