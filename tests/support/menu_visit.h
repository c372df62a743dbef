#pragma once

#include "state/prefs_keys.h"
#include "support/playthrough.h"

// Ways through the menus that tests and the tour share.
namespace qm {

/// Stores progress as a player would have earned it: the level is open, has been played and holds these stars.
void markPlayed(std::string_view level, int stars = 0);
void markUnlocked(std::string_view level);

/// Stores a dog or accessory as the player's own.
void markOwned(PrefsKeys::StuffType type, int number);

/// From the main menu, until the shop's screen is at rest.
void openShop(Playthrough& game);
/// From the main menu through the shop, with the dog that is chosen already.
void startSinglePlayer(Playthrough& game);
/// From the main menu, as a player who has been in the first level before.
void openLevelSelection(Playthrough& game);

}  // namespace qm
