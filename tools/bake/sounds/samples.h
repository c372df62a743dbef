#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qm::synth {

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr float TAU = 6.28318531f;

/// One channel of sound.
using Signal = std::vector<float>;

constexpr std::size_t samplesIn(double seconds) {
    const double samples = seconds * SAMPLE_RATE;
    const auto whole = static_cast<std::size_t>(samples);
    return samples - static_cast<double>(whole) < 0.5 ? whole : whole + 1;
}

/// Random numbers that depend on a name alone, so a recipe bakes to the same bytes whatever else changes.
class Dice {
public:
    explicit Dice(std::string_view name);

    /// In -1..1.
    float roll();

private:
    std::uint32_t state = 2166136261u;
};

/// A value that passes through evenly spaced points in the course of a sound.
struct Curve {
    std::vector<float> points;

    float at(float progress) const;
    explicit operator bool() const { return !points.empty(); }
};

/// A two-pole filter that stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void tune(float hertz, float q);
    Output step(float in);

private:
    float damping = 1, a1 = 1, a2 = 0, a3 = 0;
    float first = 0, second = 0;
};

/// Adds `source` into `target` from sample `offset` on, lengthening it as needed.
void mixInto(Signal& target, std::span<const float> source, std::size_t offset, float gain);
void amplify(Signal& signal, float gain);
float peakOf(std::span<const float> signal);
/// The power of the loudest tenth of a second, as an amplitude: close to how loud a short sound seems.
float loudnessOf(std::span<const float> signal);
/// The echo of a soft room, without the direct sound. Another `variant` gives the other ear.
Signal reverberation(const Signal& dry, int variant);
/// Makes a seamless loop by adding what rings on past `length` to the beginning.
void wrapAround(Signal& signal, std::size_t length);
/// Cuts the inaudible end off, and fades what is left to zero.
void trimTail(Signal& signal);

}  // namespace qm::synth
