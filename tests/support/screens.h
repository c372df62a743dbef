#pragma once

#include <vector>

#include "support/playthrough.h"

namespace qm {

/// A screen, or a state of one, and the way there.
struct ScreenVisit {
    /// Names its picture and its tests: the scene, and for a state a suffix, as in "MainMenu_rating".
    std::string name;
    /// Starts before the game's first frame, and ends with the screen at rest.
    std::function<void(Playthrough&)> open;
};

/// Add a screen to this list, and the tour takes its picture, and tests check its texts in every language and its
/// controls at every shape of window.
const std::vector<ScreenVisit>& allScreens();

/// Reads every shipped model and its clip into the caches that outlive the engine. A test that launches the game once
/// for each language calls it first: the runs, each a process forked from the test's, then find them read, which
/// halves the time that a screen with dogs on it takes. The models are read only, so each run sees what it would read.
void readModelsAhead();

}  // namespace qm
