#pragma once

#include <memory>
#include <string>

#include "flow/scoring/points_on_collision.h"
#include "platform/render/material.h"
#include "platform/scene/prefab.h"

namespace qm {

/// All that it takes to have a breakable prop back, whole, for the next round.
struct FracturePoints {
    /// The scoring settings of the replacement, as `PointsOnCollision::SCORING_SETTINGS` names them. They are kept in
    /// a prop of their own that is in no scene.
    class Scoring {
    public:
        static Scoring of(const PointsOnCollision& points);
        void applyTo(PointsOnCollision& points) const;
        const std::string& displayName() const { return settings->displayName; }

    private:
        std::shared_ptr<const PointsOnCollision> settings;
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
