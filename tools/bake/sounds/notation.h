#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace qm {
class Node;
}

// Pitches are counted in semitones, with middle C (C4) at 60.
namespace qm::synth {

float hertzOf(int pitch);

/// A chord symbol such as "F", "Am" or "G7".
struct Chord {
    int root = 0;                ///< 0 is C
    std::vector<int> intervals;  ///< semitones above the root
};

/// The chords of one bar, which share it equally.
using Bar = std::vector<Chord>;

/// Reads "C Am F,G": a bar for each word, divided by commas.
std::vector<Bar> readChords(const Node& node);

/// One note of a phrase, measured in steps.
struct Stroke {
    int step = 0;
    int length = 1;
    std::vector<int> pitches;  ///< empty for a drum
    float force = 1;
};

/// How a phrase is laid over a stretch of music.
struct Setting {
    std::span<const Bar> bars;  ///< without any, the phrase plays once and can only name notes
    int stepsPerBar = 8;
    std::optional<int> lowest;  ///< chord tones lie within an octave from this pitch up; none for a drum
};

/// Reads a phrase, repeating it until the bars are full. docs/sounds.md explains the notation.
std::vector<Stroke> readPhrase(const Node& node, const Setting& setting);
/// Reads "C4", "F#3" or "Bb5".
int readPitch(const Node& node);

}  // namespace qm::synth
