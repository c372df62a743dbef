/*
 * Reads the layers of a sound from data nodes and renders them into samples. Layer::read() checks
 * the keys and ranges, so that rendering can divide by attack and release without asking.
 * renderLayer() sounds a layer once per repeat: renderOnce() makes the source, then applies drive,
 * filters and envelope, and the result is mixed into the target at its own delay and gain. Chance
 * comes from the caller's dice, so one roll more or less changes whatever is rolled after it.
 */
#include "bake/sounds/layer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/sounds/sources.h"
#include "platform/core/enum_names.h"
#include "platform/core/node.h"

namespace qm::synth {
namespace {

// The message in timeOf() spells this number out, so the two must change together.
constexpr float LONGEST_LAYER = 30;  // seconds

const std::pair<std::string_view, Layer::Source> SOURCES[] = {
    {"tone", Layer::Source::Tone},   {"noise", Layer::Source::Noise}, {"hit", Layer::Source::Hit},
    {"pluck", Layer::Source::Pluck}, {"voice", Layer::Source::Voice},
};

// Each mode is ratio, gain and life. The second mode of wood, at a pitch of 200 Hz, lies at 1.58 *
// 200 = 316 Hz.
const std::map<std::string_view, std::vector<Layer::Mode>> BODIES = {
    {"wood", {{1, 1, 1}, {1.58f, 0.7f, 0.7f}, {2.57f, 0.6f, 0.55f}, {4.1f, 0.4f, 0.35f}, {6.3f, 0.25f, 0.2f}}},
    {"bar", {{1, 1, 1}, {3.98f, 0.28f, 0.25f}, {9.9f, 0.08f, 0.08f}}},
    {"chime", {{1, 1, 1}, {2, 0.12f, 0.6f}, {2.76f, 0.2f, 0.3f}, {5.4f, 0.1f, 0.12f}}},
    {"bell", {{1, 1, 1}, {2, 0.6f, 0.7f}, {2.4f, 0.3f, 0.5f}, {3, 0.3f, 0.4f}, {4.2f, 0.2f, 0.25f}}},
    {"glass", {{1, 1, 1}, {1.51f, 0.4f, 0.8f}, {2.32f, 0.7f, 0.6f}, {3.4f, 0.4f, 0.45f}, {4.25f, 0.3f, 0.3f}}},
    {"clay", {{1, 1, 1}, {1.37f, 0.6f, 0.8f}, {2.13f, 0.7f, 0.6f}, {2.94f, 0.5f, 0.4f}, {4.4f, 0.3f, 0.3f}}},
    {"metal",
     {{1, 0.8f, 1},
      {1.48f, 1, 0.9f},
      {2.09f, 0.7f, 0.9f},
      {2.83f, 0.8f, 0.7f},
      {3.71f, 0.6f, 0.6f},
      {4.63f, 0.5f, 0.5f},
      {6.1f, 0.4f, 0.4f},
      {8.3f, 0.3f, 0.3f}}},
    {"hollow", {{1, 1, 1}, {1.9f, 0.5f, 0.6f}, {3.2f, 0.55f, 0.4f}, {5.5f, 0.3f, 0.3f}}},
    {"skin", {{1, 1, 1}, {1.59f, 0.5f, 0.6f}, {2.14f, 0.3f, 0.4f}, {2.65f, 0.2f, 0.3f}}},
};

/// The first three resonances of a man's mouth, in hertz.
const std::map<char, std::array<float, 3>> VOWELS = {
    {'a', {750, 1200, 2550}}, {'e', {550, 1800, 2500}}, {'i', {300, 2250, 3000}},
    {'o', {500, 850, 2450}},  {'u', {320, 750, 2300}},  {'m', {240, 1000, 2200}},
};

float positive(const Node& node) {
    // Written as a negation so that a NaN is refused too; the same goes for timeOf().
    if (!(node.toFloat() > 0)) throw node.error("must be above 0");
    return node.toFloat();
}

float timeOf(const Node& node) {
    if (!(node.toFloat() >= 0 && node.toFloat() <= LONGEST_LAYER)) throw node.error("must be from 0 to 30 seconds");
    return node.toFloat();
}

float number(const Node& node) {
    return node.toFloat();
}

/// Leaves `target` alone when the node is missing.
template <class Target, class Reader>
void take(Target& target, const Node& node, Reader reader) {
    if (node) target = reader(node);
}

// A single value becomes a curve of one point, a list one point per item. A node with neither
// gives an empty curve, which the rendering takes as not set.
Curve curveOf(const Node& node, float (*reader)(const Node&)) {
    if (node.isText()) return {{reader(node)}};
    Curve curve;
    for (const Node& point : node.items()) curve.points.push_back(reader(point));
    return curve;
}

Layer::Wobble wobbleOf(const Node& node) {
    return {node.toVec2().x, node.toVec2().y};
}

Layer::Wave waveOf(const Node& node) {
    if (const auto wave = parseEnum<Layer::Wave>(node.text())) return *wave;
    throw node.error("the waves are Sine, Triangle, Saw and Square");
}

Layer::Repeat repeatOf(const Node& node) {
    node.allowKeys({"count", "every", "scatter", "spread", "climb", "fade"});
    Layer::Repeat repeat{.count = node.at("count").toInt()};
    take(repeat.every, node["every"], timeOf);
    take(repeat.scatter, node["scatter"], timeOf);
    take(repeat.spread, node["spread"], number);
    take(repeat.climb, node["climb"], number);
    take(repeat.fade, node["fade"], positive);
    return repeat;
}

void readSource(Layer& layer, const Node& node) {
    for (const auto& [key, source] : SOURCES) {
        if (!node.has(key)) continue;
        // The pitch doubles as the mark that a source was found, so it must be empty when this
        // function starts.
        if (layer.pitch) throw node.error("a layer has only one source");
        layer.source = source;
        layer.pitch = curveOf(node[key], positive);
    }
    if (!layer.pitch) throw node.error("a layer needs one of tone, noise, hit, pluck, voice and play");

    if (layer.source == Layer::Source::Hit) {
        const auto body = BODIES.find(node.at("body").text());
        if (body == BODIES.end()) throw node["body"].error("unknown body");
        layer.modes = body->second;
        // Called for its check alone: a hit needs a decay above 0, whereas timeOf(), which reads
        // the value later, would let 0 pass.
        positive(node.at("decay"));
    } else if (layer.source == Layer::Source::Voice) {
        const float mouth = node.has("mouth") ? positive(node["mouth"]) : 1;
        for (const char letter : node.at("vowels").text()) {
            if (!VOWELS.contains(letter)) throw node["vowels"].error("the vowels are a, e, i, o, u and m");
            // Each letter adds a point to all three curves, which keeps them equally long: "ai"
            // makes the first one go from 750 to 300. A mouth of 1.2 raises that 750 to 900.
            for (std::size_t f = 0; f < 3; ++f) layer.formants[f].points.push_back(VOWELS.at(letter)[f] * mouth);
        }
        if (!layer.formants[0]) throw node.error("a voice needs a vowel");
    }
}

// Filters in place, with side choosing which output of the filter is kept. An empty cutoff leaves
// the signal as it is.
void sweep(Signal& signal, const Curve& cutoff, float seconds, float Filter::Output::*side) {
    if (!cutoff) return;
    Filter filter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Tunes once in 16 samples, beginning with the first, so the filter is set before its
        // first step. The curve is stretched over seconds, so in the release tail it is asked for
        // places beyond 1.
        if (i % 16 == 0) filter.tune(cutoff.at(static_cast<float>(i) / SAMPLE_RATE / seconds), 0.75f);
        signal[i] = filter.step(signal[i]).*side;
    }
}

void applyEnvelope(const Layer& layer, float seconds, float release, Signal& signal) {
    // exp(-6.9) is about 0.001, so after decay seconds the sound is down to a thousandth, or 60
    // dB. A decay of 0 means no loss.
    const float lossPerSample = layer.decay > 0 ? std::exp(-6.9f / (layer.decay * SAMPLE_RATE)) : 1;
    float ringing = 1;
    for (std::size_t i = 0; i < signal.size(); ++i, ringing *= lossPerSample) {
        const float time = static_cast<float>(i) / SAMPLE_RATE;
        // Ringing, a straight rise over the attack and a straight fall over the release,
        // multiplied. With an attack of 0.002 s, the rise has reached one half after 1 ms; the
        // fall begins at seconds and ends in silence.
        float gain = ringing * std::min(time / layer.attack, 1.0f) * (1 - clamp01((time - seconds) / release));
        if (layer.swell) gain *= layer.swell.at(time / seconds);
        // Swings between 1 and 1 - depth, starting at 1: a depth of 0.4 dips to 0.6.
        if (layer.tremolo.depth != 0)
            gain *= 1 - layer.tremolo.depth * (1 - std::cos(TAU * layer.tremolo.rate * time)) / 2;
        signal[i] *= gain;
    }
}

void normalise(Signal& signal) {
    // Silence stays silence instead of being divided by 0.
    if (const float peak = peakOf(signal); peak > 0) amplify(signal, 1 / peak);
}

/// One sounding of a layer, with a peak of 1.
Signal renderOnce(const Layer& layer, float scale, float noteSeconds, Dice& dice) {
    // A sound that decays and has no release of its own lasts as long as its decay, however short
    // the note. With a decay of 0.8 and a note of 0.2 s it gets 0.8 s; once a release is given, it
    // gets 0.2 s.
    const bool ringsOut = layer.decay > 0 && !layer.release;
    // A given length wins over both. The lower limit is there because curves are read at time /
    // seconds.
    const float seconds = std::max(layer.length.value_or(ringsOut ? layer.decay : noteSeconds), 0.001f);
    const float release = layer.release.value_or(0.02f);

    Signal signal(samplesIn(seconds + release));
    renderSource(layer, scale, seconds, dice, signal);
    if (layer.drive > 0) {
        // Brings the peak to 1 first, so that a drive bends loud and quiet sources equally.
        normalise(signal);
        for (float& sample : signal) sample = std::tanh(sample * layer.drive);
        sweep(signal, {{30}}, seconds, &Filter::Output::high);  // uneven waves come out of it off centre
    }
    sweep(signal, layer.lowpass, seconds, &Filter::Output::low);
    sweep(signal, layer.highpass, seconds, &Filter::Output::high);
    // Comes after the filters, so that nothing still ringing in them can spoil the fade to zero.
    applyEnvelope(layer, seconds, release, signal);
    normalise(signal);
    return signal;
}

}  // namespace

Layer Layer::read(const Node& node) {
    // A new field must be added to this list as well, or sounds that use it are refused.
    node.allowKeys({"tone",    "noise",  "hit",    "pluck", "voice",   "wave",     "vibrato", "fm",    "q",
                    "body",    "bright", "vowels", "mouth", "rough",   "breath",   "at",      "gain",  "length",
                    "release", "attack", "decay",  "swell", "lowpass", "highpass", "tremolo", "drive", "repeat"});
    Layer layer;
    readSource(layer, node);
    take(layer.wave, node["wave"], waveOf);
    take(layer.vibrato, node["vibrato"], wobbleOf);
    take(layer.fm, node["fm"], wobbleOf);
    take(layer.q, node["q"], positive);
    take(layer.bright, node["bright"], number);
    take(layer.rough, node["rough"], number);
    take(layer.breath, node["breath"], number);
    take(layer.at, node["at"], timeOf);
    take(layer.gain, node["gain"], number);
    take(layer.length, node["length"], timeOf);
    take(layer.release, node["release"], positive);
    take(layer.attack, node["attack"], positive);
    take(layer.decay, node["decay"], timeOf);
    take(layer.tremolo, node["tremolo"], wobbleOf);
    take(layer.drive, node["drive"], number);
    take(layer.repeat, node["repeat"], repeatOf);
    // The curves need no take(): a missing node gives an empty curve, which is their default too.
    layer.swell = curveOf(node["swell"], number);
    layer.lowpass = curveOf(node["lowpass"], positive);
    layer.highpass = curveOf(node["highpass"], positive);
    return layer;
}

void renderLayer(const Layer& layer, const Note& note, Dice& dice, Signal& target) {
    const Layer::Repeat& repeat = layer.repeat;
    // Noise ignores the note's pitch, but follows its detune.
    const float scale = note.detune * (layer.source == Layer::Source::Noise ? 1 : note.hertz);
    for (int i = 0; i < repeat.count; ++i) {
        // Runs from 0 to 1 over the repeats. With three of them and a fade of 0.25, the gains are
        // 1, 0.5 and 0.25; a climb of 1 ends at twice the pitch. The lower limit of 1 avoids 0 / 0
        // for a single sounding.
        const float along = static_cast<float>(i) / static_cast<float>(std::max(repeat.count - 1, 1));
        const float octaves = repeat.climb * along + repeat.spread * dice.roll();
        // The first sounding is on time and rolls no dice for it. Later ones may come late but not
        // early, hence the absolute value.
        const float delay =
            repeat.every * static_cast<float>(i) + (i == 0 ? 0 : repeat.scatter * std::abs(dice.roll()));
        // Each repeat is rendered anew rather than copied, since its pitch differs and the source
        // may roll the dice again.
        mixInto(target, renderOnce(layer, scale * std::exp2(octaves), note.seconds, dice), samplesIn(layer.at + delay),
                layer.gain * std::pow(repeat.fade, along));
    }
}

}  // namespace qm::synth
