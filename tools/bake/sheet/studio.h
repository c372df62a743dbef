#pragma once

#include "platform/engine.h"
#include "platform/render/picture.h"
#include "platform/scene/object.h"

namespace qm {

class Camera;

/// An engine without a display, with a sky, a sun and a floor, that takes pictures of stand-ins for objects.
class Studio {
public:
    Studio(bool night, int quality);

    /// Replaces the stand-in by the meshes and lights below `subject`, as they are posed now.
    void show(Object& subject);
    /// The box around the stand-in.
    const Bounds& bounds() const { return extent; }
    int triangles() const { return triangleCount; }

    /// The stand-in on the floor, with all of `framed` in the picture. At yaw 0 the camera sees its front.
    Picture portrait(glm::ivec2 size, const Bounds& framed, float yaw, float pitch);
    /// The stand-in as the game's camera would see it from a place.
    Picture view(glm::ivec2 size, Vec3 eye, Vec3 target);

private:
    void copyMeshes(Object& source);
    void copyLights(Object& source);

    Engine engine;
    bool night;
    Ref<Camera> camera;
    Ref<Object> sun;
    Ref<Object> floor;
    Ref<Object> standIn;
    Bounds extent;
    int triangleCount = 0;
};

}  // namespace qm
