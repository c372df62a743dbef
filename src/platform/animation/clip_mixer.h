#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace qm {

/// A clip under a name, with where it stands and how much it counts.
struct ClipState {
    std::string name;
    ClipPtr clip;
    bool loop = false;
    float speed = 1;
    double time = 0;
    bool playing = false;
    /// It ran to its end, and holds its last pose for the next clip to fade from.
    bool finished = false;
    float weight = 0;
    float targetWeight = 0;
    float fadeRate = 0;
};

/// The timing of a set of clips: which play, how far they are, and how they fade. It knows nothing of objects.
class ClipMixer {
public:
    void add(const ClipPtr& clip, std::string name);
    ClipState* find(std::string_view name);
    const ClipState* find(std::string_view name) const;
    const std::vector<ClipState>& states() const { return all; }

    /// A fade of 0 seconds switches at once.
    void fadeTo(ClipState& chosen, float seconds);
    void seek(ClipState& state, double time);
    void stop();
    void rewind();
    bool isPlaying() const;
    /// Whether time changes the pose: a clip plays, or a fade is under way.
    bool isMoving() const;

    /// Returns the methods of the events passed. A clip that is fading out sends none.
    std::vector<std::string> advance(double seconds);

private:
    std::vector<ClipState> all;
};

}  // namespace qm
