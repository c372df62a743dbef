#pragma once

#include <functional>

namespace qm {

/// Launches of the game that differ only in how they set it up, such as one in each language. Each runs in a process
/// of its own, as with `separateRun`, from a fresh data folder; but what a run read from the assets that no run before
/// it had is read once more here and handed to those that follow, which would read the same models, clips and
/// textures again.
class SeparateRuns {
public:
    void operator()(const std::function<void()>& launch);
};

}  // namespace qm
