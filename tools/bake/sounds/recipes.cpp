/*
 * Turns recipe nodes into finished recordings. An effect take mixes its layers into one channel,
 * adds reverberation and is then wrapped into a loop or trimmed. A song goes through an
 * Arrangement: append is called for each section in playing order and moves a shared end time
 * forward, and mixDown must follow the last append because it wraps at that end. Both kinds finish
 * in master, which measures the complete signal and so has to come last.
 */
#include "bake/sounds/recipes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace qm::synth {
namespace {

constexpr float CEILING = 0.84f;  // leaves room for the overshoot of resampling

float numberOr(const Node& node, float fallback) {
    return node ? node.toFloat() : fallback;
}

/// Brings the loudest moment to `level` decibels, or as close as the peaks allow.
void master(Recording& recording, float level, const Node& recipe) {
    float loudness = 0, peak = 0;
    for (const Signal& channel : recording.channels) {
        loudness = std::max(loudness, loudnessOf(channel));
        peak = std::max(peak, peakOf(channel));
    }
    // Zero loudness would mean a division by zero below, and an infinite one would leave no usable
    // gain.
    if (!(loudness > 0 && std::isfinite(loudness))) throw recipe.error("this makes no sound");
    // One gain for all channels keeps the stereo balance. At -18 dB the goal is 0.126: loudness
    // 0.05 asks for a gain of 2.52, but a peak of 0.5 allows just 1.68.
    const float gain = std::min(std::pow(10.0f, level / 20) / loudness, CEILING / peak);
    for (Signal& channel : recording.channels) amplify(channel, gain);
}

void playJingle(const Node& layer, Orchestra& orchestra, Signal& target) {
    layer.allowKeys({"play", "notes", "step", "at", "gain"});
    // Times must not be negative, since samplesIn converts them to an unsigned count.
    const float step = std::abs(numberOr(layer["step"], 0.1f));
    for (const Stroke& stroke : readPhrase(layer.at("notes"), {})) {
        orchestra.play(layer["play"], stroke, std::abs(numberOr(layer["at"], 0)) + stroke.step * step,
                       stroke.length * step, numberOr(layer["gain"], 1), 0, target);
    }
}

Recording renderTake(const std::string& name, const Node& recipe, float detune, Orchestra& orchestra) {
    const float loop = numberOr(recipe["loop"], 0);
    // The name of a take includes its number, so each take draws its own noise.
    Dice dice(name);
    Signal signal;
    for (const Node& layer : recipe.at("layers").items()) {
        if (layer.has("play")) {
            playJingle(layer, orchestra, signal);
        } else {
            renderLayer(Layer::read(layer), {.detune = detune, .seconds = loop}, dice, signal);
        }
    }
    // The echo joins before the ending is handled, so that its tail is folded into a loop or
    // trimmed with the rest. `detune` does not reach jingles, which keep their written pitch.
    if (recipe.has("reverb")) mixInto(signal, reverberation(signal, 0), 0, recipe["reverb"].toFloat());
    if (loop > 0) {
        // wrapAround divides by the length, so it must be at least one sample.
        wrapAround(signal, std::max<std::size_t>(samplesIn(loop), 1));
    } else {
        trimTail(signal);
    }
    Recording recording{name, {std::move(signal)}};
    master(recording, numberOr(recipe["level"], -18), recipe);
    return recording;
}

/// Lays the sections of a song end to end, on one track for each part.
class Arrangement {
public:
    // A bar has four beats, so tempo 120 gives 2 seconds. The clamp keeps a bar between 0.6 and 12
    // seconds. Both arguments are held by reference and must outlive the arrangement.
    Arrangement(const Node& score, Orchestra& orchestra)
        : score(score),
          orchestra(orchestra),
          barSeconds(4 * 60 / std::clamp(score.at("tempo").toDouble(), 20.0, 400.0)),
          swing(clamp01(numberOr(score["swing"], 0))) {}

    void append(const Node& section) {
        const std::vector<Bar> bars = readChords(section.at("chords"));
        for (const auto& [part, phrase] : section.entries()) {
            if (part.text() == "chords") continue;
            if (!score.at("parts").has(part.text())) throw part.error(fmt::format("unknown part \"{}\"", part.text()));
            play(score["parts"][part.text()], phrase, bars, tracks[part.text()]);
        }
        // Moved on after all parts have played, so that they start the section together.
        end += static_cast<double>(bars.size()) * barSeconds;
    }

    std::vector<Signal> mixDown() const {
        std::vector<Signal> channels(2);
        Signal echoing;
        for (const auto& [name, track] : tracks) {
            const Node& part = score["parts"][name];
            // Pan -1 gives angle 0, left alone; 0 gives an eighth of a turn, 0.707 on both sides;
            // 1 gives the right alone. The summed power stays the same throughout.
            const float angle = (numberOr(part["pan"], 0) + 1) * TAU / 8;
            mixInto(channels[0], track, 0, std::cos(angle));
            mixInto(channels[1], track, 0, std::sin(angle));
            mixInto(echoing, track, 0, numberOr(part["reverb"], 0));
        }
        for (int ear = 0; ear < 2; ++ear) {
            mixInto(channels[ear], reverberation(echoing, ear), 0, 1);
            // Wrapping comes after the echo, so the last notes and their reverberation ring on
            // into the start of the loop.
            wrapAround(channels[ear], std::max<std::size_t>(samplesIn(end), 1));
        }
        return channels;
    }

private:
    void play(const Node& part, const Node& phrase, std::span<const Bar> bars, Signal& track) {
        part.allowKeys({"instrument", "gain", "pan", "reverb", "lowest", "steps", "strum"});
        Setting setting{bars, part.has("steps") ? part["steps"].toInt() : 8};
        if (part.has("lowest")) setting.lowest = readPitch(part["lowest"]);
        const double stepSeconds = barSeconds / setting.stepsPerBar;
        // Swing delays the odd steps: at 0.5, step 3 starts at 3.5 steps while step 4 stays in
        // place.
        const auto timeOf = [&](int step) { return (step + (step % 2 == 1 ? swing : 0)) * stepSeconds; };

        for (const Stroke& stroke : readPhrase(phrase, setting)) {
            const int beat = stroke.step % 2;  // equal notes get equal lengths, and so are rendered once
            // With swing 0.5, a stroke of one step lasts 1.5 steps from an even step and 0.5 from
            // an odd one. Subtracting the real, growing times could round differently and miss the
            // cache.
            const auto seconds = static_cast<float>(timeOf(beat + stroke.length) - timeOf(beat));
            const float touch = 1 + 0.1f * player.roll();
            orchestra.play(part.at("instrument"), stroke, end + timeOf(stroke.step), seconds * 0.92f,
                           numberOr(part["gain"], 1) * touch, std::abs(numberOr(part["strum"], 0)), track);
        }
    }

    const Node& score;
    Orchestra& orchestra;
    double barSeconds;
    double swing;
    // Where the next section starts, in seconds.
    double end = 0;
    // Shared by all parts, so the touch of a stroke depends on how many were played before it.
    Dice player{"player"};
    std::map<std::string, Signal> tracks;
};

}  // namespace

std::vector<Recording> renderEffect(const std::string& name, const Node& recipe, Orchestra& orchestra) {
    recipe.allowKeys({"layers", "level", "reverb", "loop", "takes", "vary"});
    if (!recipe.has("takes")) return {renderTake(name, recipe, 1, orchestra)};

    const int count = recipe["takes"].toInt();
    if (count < 2) throw recipe["takes"].error("a group needs at least two takes");
    std::vector<Recording> takes;
    for (int take = 0; take < count; ++take) {
        // Spreads the takes evenly over -vary..vary: three takes at 0.15 get -0.15, 0 and 0.15
        // octaves. A single take would divide by zero, hence the check above.
        const float octaves = numberOr(recipe["vary"], 0.15f) * (2.0f * take / (count - 1) - 1);
        takes.push_back(renderTake(fmt::format("{}_{}", name, take + 1), recipe, std::exp2(octaves), orchestra));
    }
    return takes;
}

Recording renderSong(const std::string& name, const Node& score, Orchestra& orchestra) {
    score.allowKeys({"tempo", "swing", "level", "parts", "sections", "form"});
    Arrangement arrangement(score, orchestra);
    for (const Node& section : score.at("form").items()) {
        if (!score.at("sections").has(section.text())) {
            throw section.error(fmt::format("unknown section \"{}\"", section.text()));
        }
        arrangement.append(score["sections"][section.text()]);
    }
    Recording recording{name, arrangement.mixDown()};
    master(recording, numberOr(score["level"], -19), score);
    return recording;
}

}  // namespace qm::synth
