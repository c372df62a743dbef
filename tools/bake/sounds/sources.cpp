/*
 * Generates the raw sound of a layer. renderSource bundles the layer, a pitch factor and the
 * length into a Glide, then hands it to the generator that the layer names. `out` must arrive with
 * its final length and filled with zeros, because the generators never resize it and some add to
 * what is there. Tone, noise and voice follow the gliding pitch throughout, while hit and pluck
 * take it once, at the first sample.
 */
#include "bake/sounds/sources.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numeric>

namespace qm::synth {
namespace {

// Refreshing about 2756 times a second spares a sine or tangent on every sample.
constexpr std::size_t RETUNE_EVERY = 16;  // samples

/// The pitch of a source from moment to moment.
struct Glide {
    const Layer& layer;
    float scale;
    float seconds;

    // Goes past 1 when the output is longer than `seconds`; the curves then hold their last point.
    float progress(std::size_t sample) const { return static_cast<float>(sample) / SAMPLE_RATE / seconds; }

    float hertz(std::size_t sample) const {
        const float sway = std::sin(TAU * layer.vibrato.rate * static_cast<float>(sample) / SAMPLE_RATE);
        return layer.pitch.at(progress(sample)) * scale * (1 + layer.vibrato.depth * sway);
    }
};

/// A ramp whose drop is rounded over two samples, since a sharp one would alias.
float saw(float phase, float step) {
    // Callers may pass a phase outside 0..1, as the square wave and modulation do.
    phase -= std::floor(phase);
    float value = 2 * phase - 1;
    // t and u are the distance from the drop in samples. Right at the drop both corrections bring
    // the value to 0, midway between 1 and -1; a full sample away they vanish.
    if (const float t = phase / step; t < 1)
        value -= 2 * t - t * t - 1;
    else if (const float u = (phase - 1) / step; u > -1)
        value -= u * u + 2 * u + 1;
    return value;
}

float waveAt(Layer::Wave wave, float phase, float step) {
    switch (wave) {
        // The quarter shift makes it start like a sine: 0 at phase 0, 1 at 0.25 and -1 at 0.75.
        case Layer::Wave::Triangle: return 1 - 4 * std::abs(phase + 0.25f - std::floor(phase + 0.25f) - 0.5f);
        case Layer::Wave::Saw: return saw(phase, step);
        // Two ramps half a cycle apart differ by a constant that flips sign, -1 at phase 0.25 and
        // 1 at 0.75, and the rounded edges carry over.
        case Layer::Wave::Square: return saw(phase, step) - saw(phase + 0.5f, step);
        case Layer::Wave::Sine: break;
    }
    return std::sin(TAU * phase);
}

void tone(const Glide& glide, Signal& out) {
    const Layer& layer = glide.layer;
    // Left to grow unwrapped, since the modulator multiplies it by a rate that need not be whole
    // and would jump at each wrap.
    double phase = 0;
    // Phase is counted in cycles, so the depth is converted from radians.
    float step = 0, bend = layer.fm.depth / TAU;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % RETUNE_EVERY == 0) {
            step = glide.hertz(i) / SAMPLE_RATE;
            bend *= 0.9985f;  // struck things grow mellow as they ring
        }
        const auto modulator = bend == 0 ? 0 : bend * static_cast<float>(std::sin(TAU * phase * layer.fm.rate));
        out[i] = waveAt(layer.wave, static_cast<float>(phase - std::floor(phase)) + modulator, step);
        phase += step;
    }
}

void noise(const Glide& glide, Dice& dice, Signal& out) {
    Filter band, soften;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // True at sample 0 as well, so both filters are tuned before their first step.
        if (i % RETUNE_EVERY == 0) {
            band.tune(glide.hertz(i), glide.layer.q);
            soften.tune(glide.hertz(i) * 3, 0.7f);
        }
        out[i] = soften.step(band.step(dice.roll()).band).low;
    }
}

/// A struck body: a sum of dying sine waves, the higher ones dying sooner.
void hit(const Glide& glide, Signal& out) {
    for (const Layer::Mode& mode : glide.layer.modes) {
        const double hertz = glide.hertz(0) * mode.ratio;
        if (hertz > 15000) continue;
        // Covers just the loss beyond that of a mode with life 1, which gets none here. Life 0.5
        // falls by a further factor of about 1000 within `decay` seconds.
        const double extraLoss = 6.9 * (1 / mode.life - 1) / (glide.layer.decay * SAMPLE_RATE);
        // One complex multiplication per sample both turns and shrinks the state, in place of a
        // sine and an exponential. The imaginary part starts at 0, so there is no click.
        const std::complex<double> turn = std::polar(std::exp(-extraLoss), TAU * hertz / SAMPLE_RATE);
        std::complex<double> state = mode.gain;
        // norm is the squared size, so a mode ends at a millionth of full amplitude.
        for (std::size_t i = 0; i < out.size() && std::norm(state) > 1e-12; ++i, state *= turn)
            out[i] += static_cast<float>(state.imag());
    }
}

/// A plucked string: a pulse that circles in a delay line and loses its edge on every round.
void pluck(const Glide& glide, Dice& dice, Signal& out) {
    const float period = SAMPLE_RATE / glide.hertz(0) - 0.5f;  // averaging delays by half a sample
    // The 0.2 keeps the remainder between 0.2 and 1.2 samples for periods long enough to escape
    // the minimum of two. At 440 Hz the period is 99.73, giving 99 slots and a remainder of 0.73,
    // which the filter below makes up.
    Signal line(static_cast<std::size_t>(std::max(period - 0.2f, 2.0f)));
    const float remainder = period - static_cast<float>(line.size());
    const float tuning = (1 - remainder) / (1 + remainder);

    float grain = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(line.size());
        grain += (dice.roll() - grain) * 0.5f;
        // A triangle that peaks a fifth of the way along, roughened by smoothed noise.
        line[i] = std::min(along / 0.2f, (1 - along) / 0.8f) + grain * glide.layer.bright;
    }
    const float mean = std::accumulate(line.begin(), line.end(), 0.0f) / static_cast<float>(line.size());
    // Averaging never wears down a constant offset, so it would circle in the line for good.
    for (float& sample : line) sample -= mean;

    float previous = 0, averagedBefore = 0, delayed = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float& slot = line[i % line.size()];
        out[i] = slot;
        const float averaged = (slot + previous) / 2;
        previous = slot;
        // An all-pass filter supplies the fraction of a sample. On the right, `delayed` is still
        // the previous output and `averagedBefore` the previous input, so the latter is updated
        // afterwards.
        slot = delayed = tuning * (averaged - delayed) + averagedBefore;
        averagedBefore = averaged;
    }
}

/// A throat and a mouth: an unsteady buzz and some breath through three resonances.
void voice(const Glide& glide, Dice& dice, Signal& out) {
    constexpr float FORMANT_GAINS[] = {1, -0.8f, 0.4f};
    constexpr float FORMANT_QS[] = {4, 6, 8};
    const Layer& layer = glide.layer;
    Filter mouth[3];
    float phase = 0, step = 0, jitter = 1, shimmer = 1;
    bool oddPulse = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % RETUNE_EVERY == 0) {
            step = glide.hertz(i) * jitter / SAMPLE_RATE;
            for (std::size_t f = 0; f < 3; ++f) mouth[f].tune(layer.formants[f].at(glide.progress(i)), FORMANT_QS[f]);
        }
        if ((phase += step) >= 1) {
            phase -= 1;
            oddPulse = !oddPulse;
            // Drawn once per cycle; the new jitter takes effect at the next retuning.
            jitter = 1 + dice.roll() * (0.008f + 0.09f * layer.rough);
            // With `rough` at 1, every other pulse loses half its strength, and each varies by up
            // to 0.3 more.
            shimmer = 1 - layer.rough * ((oddPulse ? 0.5f : 0) + 0.3f * dice.roll());
        }
        // Breath is strongest as a cycle opens and sinks to 40 percent by its end.
        const float throat = saw(phase, step) * shimmer + dice.roll() * layer.breath * 3 * (1 - 0.6f * phase);
        for (std::size_t f = 0; f < 3; ++f) out[i] += mouth[f].step(throat).band * FORMANT_GAINS[f];
    }
}

}  // namespace

void renderSource(const Layer& layer, float scale, float seconds, Dice& dice, Signal& out) {
    const Glide glide{layer, scale, seconds};
    switch (layer.source) {
        case Layer::Source::Tone: return tone(glide, out);
        case Layer::Source::Noise: return noise(glide, dice, out);
        case Layer::Source::Hit: return hit(glide, out);
        case Layer::Source::Pluck: return pluck(glide, dice, out);
        case Layer::Source::Voice: return voice(glide, dice, out);
    }
}

}  // namespace qm::synth
