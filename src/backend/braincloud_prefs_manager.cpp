/*
 * Overlays values cached on the device onto the settings of the running game. The readers pick a
 * group from remote_settings and hand it to applyCached, which asks cachedOr for the new value of
 * each setting, so the groups share one rule for what counts as usable. The A/B test list takes
 * another way, through ABTestSettings.
 */
#include "backend/braincloud_prefs_manager.h"

#include "backend/ab_test_settings.h"
#include "backend/remote_config/remote_settings.h"
#include "backend/remote_config/setting_text.h"
#include "economy/catalogue/main_characters.h"
#include "platform/prefs/prefs.h"
#include "state/prefs_keys_backend.h"

namespace qm {
namespace {

/// Read as text, because the store's own readers give 0 for a number that is damaged.
template <class T>
T cachedOr(const std::string& key, const T& present) {
    if (!prefs().hasKey("cached_" + key)) return present;
    const std::string text = PrefsKeysBackend::getBackendKeyString(key, "", true);
    // Empty text is ambiguous, so it counts as a value only if the raw entry equals the encoded
    // form of an empty text. Otherwise the present value stays.
    if (text.empty() && prefs().getString("cached_" + key) != SimpleCrypt::stringToASCII("")) return present;
    return parseSetting<T>(text).value_or(present);
}

void applyCached(const RemoteSettings& settings) {
    for (const RemoteSetting& setting : settings) {
        // The generic lambda receives the present value in the setting's own type, which fixes the
        // type that cachedOr parses. Handing the present value back is how a setting stays
        // unchanged.
        setting.update([&](const auto& present) { return cachedOr(setting.cacheKey, present); });
    }
}

}  // namespace

void BraincloudPrefsManager::readGlobalSettingsFromPrefs() {
    applyCached(remote_settings::global());
}

void BraincloudPrefsManager::readAdSettingsFromPrefs() {
    applyCached(remote_settings::adverts());
}

void BraincloudPrefsManager::readRaterSettingsFromPrefs() {
    applyCached(remote_settings::rater());
}

void BraincloudPrefsManager::readMultiplayerSettingsFromPrefs() {
    applyCached(remote_settings::multiplayer());
}

void BraincloudPrefsManager::readAnalyticsSettingsFromPrefs() {
    applyCached(remote_settings::analytics());
}

void BraincloudPrefsManager::readCharacterDataFromPrefs(int index) {
    applyCached(remote_settings::dog(index));
}

void BraincloudPrefsManager::readLevelDataFromPrefs(const LevelParams& level) {
    applyCached(remote_settings::level(level));
}

void BraincloudPrefsManager::readDailyBonusSettingsFromPrefs() {
    applyCached(remote_settings::dailyBonus());
}

void BraincloudPrefsManager::readRegionSettings(const std::string& region) {
    applyCached(remote_settings::region(region));
}

void BraincloudPrefsManager::readAllCharactersData() {
    for (int index = 0; index < std::ssize(MainCharacters::Instance()->characters); ++index) {
        readCharacterDataFromPrefs(index);
    }
}

void BraincloudPrefsManager::readABTestSettingsFromPrefs() {
    ABTestSettings::readActiveAbtestList();
}

}  // namespace qm
