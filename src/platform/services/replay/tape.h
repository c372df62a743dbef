#pragma once

#include <deque>
#include <list>
#include <span>
#include <variant>
#include <vector>

#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace qm {

/// What the scene looked like over time: how each thing that is drawn stood, whenever that changed. It holds on to
/// meshes and materials and to no object, so it outlives what it shows. Particles and text are not on it.
class Tape {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;

        bool operator==(const Pose&) const = default;
    };

    struct MeshLook {
        MeshPtr mesh;
        std::vector<MaterialPtr> materials;
        int layer;
        bool castsShadow;
    };
    struct LightLook {
        Light::Kind kind;
        Color color;
        float intensity, range, angle;
        bool shadows;

        bool operator==(const LightLook&) const = default;
    };
    struct BlobLook {
        float size, reach;

        bool operator==(const BlobLook&) const = default;
    };
    struct CameraLook {
        float fieldOfView, nearPlane, farPlane;
        Color background;
        std::array<float, 32> cullDistances;

        bool operator==(const CameraLook&) const = default;
    };
    using Look = std::variant<MeshLook, LightLook, BlobLook, CameraLook>;

    /// One thing, for as long as it looked the same.
    struct Track {
        /// Between its keys; part 0 is the thing itself, and the others are its bones.
        Pose poseAt(float time, std::size_t part) const;
        float begin() const { return times.front(); }

        Look look;
        std::size_t parts = 1;
        std::deque<float> times;
        std::deque<Pose> poses;  ///< `parts` for each time
        float lastSeen = 0;
        float end = INFINITY;
        Handle source;
    };

    /// Adds the scene as it is now. Times must rise.
    void sample(float time);
    /// Forgets the oldest seconds until no more than this is left.
    void trim(float maxSeconds, std::size_t maxBytes);

    /// In the order in which they appeared.
    const std::list<Track>& tracks() const { return all; }
    float begin() const { return first; }
    float end() const { return last; }
    /// An estimate, on the high side.
    std::size_t bytes() const;

private:
    /// The running track of a component, if it has one.
    Track* trackOf(const Component& component) const;
    Track& open(const Component& component, Look look, std::size_t parts);
    void addKey(Track& track, std::span<const Pose> poses);
    void sampleMeshes(Vec3 eye);
    template <class SimpleLook>
    void sampleThing(const Component& component, const SimpleLook& look);
    void closeUnseen();
    void forgetBefore(float time);

    std::list<Track> all;
    std::vector<Track*> running;
    std::vector<Track*> bySlot;  // of the component's handle
    std::vector<Pose> scratch;
    float first = 0;
    float last = 0;
};

}  // namespace qm
