#pragma once

#include <string>
#include <vector>

#include "bake/sounds/orchestra.h"

namespace qm::synth {

/// A finished clip: one channel, or left and right.
struct Recording {
    std::string name;
    std::vector<Signal> channels;
};

/// The clip of an effect's recipe; with `takes`, that many variations named `<name>_1` and so on.
std::vector<Recording> renderEffect(const std::string& name, const Node& recipe, Orchestra& orchestra);
/// A song as a seamless stereo loop.
Recording renderSong(const std::string& name, const Node& score, Orchestra& orchestra);

}  // namespace qm::synth
