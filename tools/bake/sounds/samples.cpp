/*
 * Provides the signal arithmetic of the synthesis: seeded random numbers, curves, a filter, and
 * operations on whole signals. Dice and Filter carry state from call to call, so the order of
 * calls shapes their output, while the signal functions remember nothing in between.
 */
#include "bake/sounds/samples.h"

#include <algorithm>
#include <cmath>

namespace qm::synth {

Dice::Dice(std::string_view name) {
    for (const char letter : name) state = (state ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    // The shifts and XORs in roll could never leave a state of zero.
    state |= 1;
}

float Dice::roll() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The upper 24 bits fit a float exactly, so the result runs from -1 to just below 1.
    return static_cast<float>(state >> 8) / (1 << 23) - 1;
}

float Curve::at(float progress) const {
    // Needs at least one point. With three points, progress 0.75 is place 1.5, halfway between the
    // last two.
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const float next = points[std::min(index + 1, points.size() - 1)];
    return points[index] + (next - points[index]) * (place - static_cast<float>(index));
}

void Filter::tune(float hertz, float q) {
    // The tangent runs off to infinity at half the sample rate, so the ratio stops short of it.
    // The running state is left alone, which lets a sweep retune without a break.
    const float g = std::tan(TAU / 2 * std::clamp(hertz / SAMPLE_RATE, 0.0002f, 0.45f));
    damping = 1 / q;
    a1 = 1 / (1 + g * (g + damping));
    a2 = g * a1;
    a3 = g * a2;
}

Filter::Output Filter::step(float in) {
    const float driven = in + 1e-18f - second;  // the offset keeps a dying state out of the slow denormal range
    const float band = a1 * first + a2 * driven;
    const float low = second + a2 * first + a3 * driven;
    first = 2 * band - first;
    second = 2 * low - second;
    return {low, damping * band, in - damping * band - low};
}

void mixInto(Signal& target, std::span<const float> source, std::size_t offset, float gain) {
    // `source` must not view `target`, whose samples may move as it grows.
    target.resize(std::max(target.size(), offset + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void amplify(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

float peakOf(std::span<const float> signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

float loudnessOf(std::span<const float> signal) {
    constexpr std::size_t WINDOW = samplesIn(0.1);
    double power = 0, most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        power += signal[i] * signal[i];
        // A running sum: each sample leaves as the window passes it. A sound shorter than the
        // window is still divided by all of it, and so counts as quieter.
        if (i >= WINDOW) power -= signal[i - WINDOW] * signal[i - WINDOW];
        most = std::max(most, power);
    }
    return static_cast<float>(std::sqrt(most / WINDOW));
}

Signal reverberation(const Signal& dry, int variant) {
    constexpr std::size_t ECHO_DELAYS[] = {1213, 1327, 1459, 1571, 1693, 1823};
    constexpr std::size_t SCATTER_DELAYS[] = {557, 347, 227};
    // Slightly longer delays for each variant make the ears differ.
    const auto stretch = static_cast<std::size_t>(variant) * 29;

    Signal wet(dry.size() + samplesIn(1.6));
    // These lines run side by side, each feeding back a duller copy at 0.8, so the echo dies away.
    for (const std::size_t delay : ECHO_DELAYS) {
        Signal line(delay + stretch);
        float dulled = 0;
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            wet[i] += line[at] * 0.22f;
            dulled += (line[at] - dulled) * 0.55f;
            line[at] = (i < dry.size() ? dry[i] : 0) + dulled * 0.8f + 1e-18f;
        }
    }
    // These run one after another on the summed echo, smearing it in time.
    for (const std::size_t delay : SCATTER_DELAYS) {
        Signal line(delay + stretch);
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            const float entering = wet[i] + line[at] * 0.6f;
            wet[i] = line[at] - entering * 0.6f;
            line[at] = entering;
        }
    }
    return wet;
}

void wrapAround(Signal& signal, std::size_t length) {
    // A tail longer than the loop goes round repeatedly: with length 100, sample 250 lands on 50.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void trimTail(Signal& signal) {
    const float audible = peakOf(signal) * 0.002f;
    while (signal.size() > 1 && std::abs(signal.back()) < audible) signal.pop_back();
    // The fade counts back from the end, where the last sample becomes exactly zero.
    const std::size_t fade = std::min(samplesIn(0.01), signal.size());
    for (std::size_t i = 0; i < fade; ++i)
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace qm::synth
