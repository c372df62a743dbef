#pragma once

#include "bake/models/figure.h"

namespace qm::modelling {

/// What a clip asks of one joint at one moment, as a change from its rest.
struct Motion {
    Vec3 move{0};
    Vec3 turn{0};  // degrees
    Vec3 grow{0};
    float rise = 0;     // pitches the joint until the far end of the rig's span is this much higher
    float carried = 0;  // of a foot: at 0 it keeps to the ground, at 1 it goes with the body
};

/// A leg that bends by itself to wherever its foot is put.
struct Leg {
    int upper = 0;
    int lower = 0;
    int hock = -1;  // a dog's hind leg has a third piece above the foot
    int foot = 0;
    float knee = 1;  // 1 if its middle joint points forwards, -1 if backwards
};

/// How a body turns the motions of a clip into poses. The default, for props, applies them as they stand.
struct Rig {
    std::vector<Leg> legs;
    /// Metres to one unit of a move. A body uses its leg length, so that one clip fits every build.
    float unit = 1;
    /// From hips to shoulders, in metres.
    float span = 1;
    /// Short legs take longer strides for their size, and long legs shorter ones.
    float strideScale = 1;

    Pose pose(const Figure& figure, const std::vector<Motion>& motions) const;
};

}  // namespace qm::modelling
