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

}  // namespace qm
