#pragma once

#include "platform/core/math.h"
#include "state/prefs_keys_main.h"

namespace qm {

enum class Currency { Gold, Gems };

/// The chime of money changing hands.
void playCurrencySound(Currency currency, Vec3 position);
/// Counts an amount above 0 in the lifetime statistics.
void countCollected(Currency currency, int amount, PrefsKeysMain::ResourcesSource source);

}  // namespace qm
