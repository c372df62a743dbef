#pragma once

#include <map>
#include <string>
#include <tuple>

#include "bake/sounds/layer.h"
#include "bake/sounds/notation.h"
#include "platform/core/node.h"

namespace qm::synth {

/// Plays notes on the instruments of assets/sounds/instruments.yaml, and renders each distinct note only once.
class Orchestra {
public:
    explicit Orchestra(Node instruments) : instruments(std::move(instruments)) {}

    /// Adds a stroke to `target`. The notes of a chord follow each other by `strum` seconds.
    void play(const Node& instrument, const Stroke& stroke, double at, float seconds, float gain, float strum,
              Signal& target);

private:
    const Signal& note(const Node& instrument, float hertz, float seconds);

    Node instruments;
    std::map<std::tuple<std::string, float, float>, Signal> rendered;
};

}  // namespace qm::synth
