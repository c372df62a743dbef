#pragma once

#include "state/prefs_keys_main.h"

namespace qm {

/// Adds to the stored balances where there is no wallet. A negative amount adds nothing.
class ResourceController {
public:
    using Source = PrefsKeysMain::ResourcesSource;

    static void addGold(int goldToAdd, bool playSound, Source source);
    static void addGems(int gemsToAdd, bool playSound, Source source);
    static void addGold(int goldToAdd, Source source) { addGold(goldToAdd, false, source); }
    static void addGems(int gemsToAdd, Source source) { addGems(gemsToAdd, true, source); }
};

}  // namespace qm
