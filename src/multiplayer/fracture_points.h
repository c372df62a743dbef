#pragma once

#include <string>

#include "flow/scoring/points_on_collision.h"
#include "platform/render/material.h"
#include "platform/scene/prefab.h"

namespace qm {

/// All that it takes to have a breakable prop back, whole, for the next round.
struct FracturePoints {
    struct Scoring {
        static Scoring of(const PointsOnCollision& points);
        void applyTo(PointsOnCollision& points) const;

        LayerMask instantPointsMask;
        LayerMask conditionalPointsMask;
        float minVelocityToConditionalPoints = 3;
        PointsOnCollision::CrashSounds crashSound{};
        int PointsForMess = 1;
        Points::materialType soundOnCollision{};
        float timeBetweenSounds = 0.2f;
        float maxVolumeSpeed = 5;
        Color color;
        std::string displayName;
    };

    /// Puts the prop back where it stood, or builds it anew when it has been broken.
    void restore();

    Prefab fracturedObject;
    Ref<customFracture> customFractureReference;  ///< empty while the prop is broken
    Scoring scoring;
    Vec3 startPosition{0};
    Vec3 startScale{1};
    Quat startRotation = NO_ROTATION;
    Ref<Object> startParent;
    int minimumQualityToChange = 1;
    MaterialPtr newMaterial;
};

}  // namespace qm
