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
    /// Whether something takes note of where one of the objects that these clips pose goes, as a collider does. Of a
    /// clip that it has not posed yet it cannot tell, and says so.
    bool movesWatched(const std::vector<ClipState>& states) const;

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
    /// What one track of a clip moves, and where its last look-up ended.
    struct TrackBinding {
        std::size_t target;
        bool constant;
        std::size_t cursor = 0;
    };
    /// For each track of a clip, in the clip's order.
    struct Binding {
        ClipPtr clip;
        std::vector<TrackBinding> tracks;
    };

    Binding& bind(const ClipPtr& clip, Object& root);
    /// Looks up each track of the clip at its time and hands the value to `mix` with the blend that it goes into.
    template <class Mix>
    void sample(const ClipState& state, Object& root, Mix mix);
    void take(const ClipState& state, Object& root);
    void add(const ClipState& state, Object& root);
    static void move(Target& target);

    std::vector<Target> targets;
    std::vector<Binding> bindings;
};

}  // namespace qm
