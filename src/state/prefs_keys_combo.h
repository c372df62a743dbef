#pragma once

#include "state/prefs_keys.h"

namespace qm {

/// Remembers the combos that have been completed before, anywhere or in one level.
class PrefsKeysCombo {
public:
    static bool getComboFinished(const std::string& comboID) { return FlagKey{comboBase + comboID}.get(); }
    static bool getComboFinished(const std::string& comboID, const LevelParams& level) {
        return getComboFinished(comboID + PrefsKeys::getLevelMainKey(level));
    }

    static void setComboFinished(const std::string& comboID, bool value) { FlagKey{comboBase + comboID}.set(value); }
    static void setComboFinished(const std::string& comboID, bool value, const LevelParams& level) {
        setComboFinished(comboID + PrefsKeys::getLevelMainKey(level), value);
    }

private:
    static constexpr const char* comboBase = "combo_";
};

}  // namespace qm
