/*
 * Mixes strokes into a signal from notes that are cached by instrument name, frequency and length,
 * where a key matches only if both floats are exactly equal.
 */
#include "bake/sounds/orchestra.h"

#include <cmath>

#include <fmt/format.h>

namespace qm::synth {

void Orchestra::play(const Node& instrument, const Stroke& stroke, double at, float seconds, float gain, float strum,
                     Signal& target) {
    gain *= stroke.force;
    if (stroke.pitches.empty()) return mixInto(target, note(instrument, 1, seconds), samplesIn(at), gain);
    // Dividing by the root keeps the power of a chord near that of a single note: four pitches
    // play at half gain each.
    gain /= std::sqrt(static_cast<float>(stroke.pitches.size()));
    for (const int pitch : stroke.pitches) {
        mixInto(target, note(instrument, hertzOf(pitch), seconds), samplesIn(at), gain);
        at += strum;
    }
}

const Signal& Orchestra::note(const Node& instrument, float hertz, float seconds) {
    const std::string& name = instrument.text();
    if (!instruments.has(name)) throw instrument.error(fmt::format("unknown instrument \"{}\"", name));
    const auto [entry, isNew] = rendered.try_emplace({name, hertz, seconds});
    if (isNew) {
        // Seeding by name makes a note independent of what was rendered before it.
        Dice dice(name);
        for (const Node& layer : instruments[name].items()) {
            renderLayer(Layer::read(layer), {.hertz = hertz, .seconds = seconds}, dice, entry->second);
        }
    }
    return entry->second;
}

}  // namespace qm::synth
