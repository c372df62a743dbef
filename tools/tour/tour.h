#pragma once

#include <array>
#include <vector>

#include "support/playthrough.h"

namespace qm::tour {

/// One launch of the game, in a process and a data folder of its own, that takes pictures as it plays.
struct Leg {
    std::string name;
    std::function<void()> play;
};

/// A launch that can take pictures, at the size that the command line asks for.
Launch launch();
/// Switches a running game to the language that the command line asks for. `launch` does so at the main menu.
void applyLanguage();
/// Saves the screen as NAME.png in the output folder.
void picture(const Driver& game, std::string_view name);

/// The cameras that the command line asks for in every level: each is where it stands and what it looks at.
const std::vector<std::array<float, 6>>& freeCameras();

// The legs, by topic.
void addLevelLegs(std::vector<Leg>& legs);
void addScreenLegs(std::vector<Leg>& legs);
void addHudLegs(std::vector<Leg>& legs);
void addOnlineLegs(std::vector<Leg>& legs);
void addReplayLegs(std::vector<Leg>& legs);

}  // namespace qm::tour
