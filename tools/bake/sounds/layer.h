#pragma once

#include <array>
#include <optional>
#include <vector>

#include "bake/sounds/samples.h"

namespace qm {
class Node;
}

namespace qm::synth {

/// One strand of a sound: a source, shaped in time and colour, perhaps repeated. docs/sounds.md explains the fields.
struct Layer {
    enum class Source { Tone, Noise, Hit, Pluck, Voice };
    enum class Wave { Sine, Triangle, Saw, Square };

    /// A resonance of a struck body, relative to its first.
    struct Mode {
        float ratio, gain, life;
    };
    struct Wobble {
        float rate = 0, depth = 0;
    };
    struct Repeat {
        int count = 1;
        float every = 0;    ///< seconds from one to the next
        float scatter = 0;  ///< seconds that each may come late
        float spread = 0;   ///< octaves that each may stray
        float climb = 0;    ///< octaves that the last lies above the first
        float fade = 1;     ///< the gain of the last
    };

    Source source = Source::Tone;
    Curve pitch;  ///< hertz; in an instrument, all but noise gives multiples of the note
    Wave wave = Wave::Sine;
    Wobble vibrato;
    Wobble fm;  ///< the modulator's multiple of the pitch, and its strength at the start
    float q = 1;
    std::vector<Mode> modes;
    float bright = 0.5f;
    std::array<Curve, 3> formants;
    float rough = 0, breath = 0.1f;

    float at = 0, gain = 1;
    std::optional<float> length, release;
    float attack = 0.002f, decay = 0;
    Curve swell, lowpass, highpass;
    Wobble tremolo;
    float drive = 0;
    Repeat repeat;

    static Layer read(const Node& node);
};

/// What a layer is asked to play.
struct Note {
    float hertz = 1;   ///< multiplies the pitch of tonal sources
    float detune = 1;  ///< multiplies every pitch, that of noise too
    float seconds = 0;
};

/// Adds the layer, with all its repeats, to `target`.
void renderLayer(const Layer& layer, const Note& note, Dice& dice, Signal& target);

}  // namespace qm::synth
