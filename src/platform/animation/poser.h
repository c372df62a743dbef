#pragma once

#include <array>
#include <vector>

#include "platform/animation/clip_mixer.h"
#include "platform/scene/object.h"

namespace qm {

/// Blends the clips that have weight, and moves the objects that their tracks name.
class Poser {
public:
    void apply(const std::vector<ClipState>& states, Object& root);

private:
    /// The weighted sum of one property's values.
    struct Blend {
        Vec4 sum{0};
        float weight = 0;
    };
    struct Target {
        std::string name;
        Ref<Object> object;
        std::array<Blend, 3> blends;
    };
    /// For each track of a clip, the index of its target.
    struct Binding {
        ClipPtr clip;
        std::vector<std::size_t> targets;
    };

    const Binding& bind(const ClipPtr& clip, Object& root);
    static void move(Target& target);

    std::vector<Target> targets;
    std::vector<Binding> bindings;
};

}  // namespace qm
