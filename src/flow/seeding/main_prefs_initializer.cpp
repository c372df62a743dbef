/*
 * Prepares the stored preferences at startup: settings, version and launch history, statistics and
 * the starting balance. Values already stored are mostly kept, while the version, launch time and
 * launch count move on at each run. `initializeAll()` fixes the order, and code that compares the
 * last version with the current one has to run after it.
 */
#include "flow/seeding/main_prefs_initializer.h"

#include "content/quality/quality_initializer.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/render/graphics.h"
#include "platform/scene/type.h"
#include "state/prefs_keys_main.h"

namespace qm {

namespace {

using Keys = PrefsKeysMain;

constexpr int UNKNOWN_VERSION = -1;

}  // namespace

void MainPrefsInitializer::describe(Type<MainPrefsInitializer>& type) {
    type.field("currentVersion", &MainPrefsInitializer::currentVersion);
    type.field("testPlayerPrefs", &MainPrefsInitializer::testPlayerPrefs);
    type.field("ADS_ENABLED", &MainPrefsInitializer::ADS_ENABLED);
    type.field("ALWAYS_OVERRIDE_ADS", &MainPrefsInitializer::ALWAYS_OVERRIDE_ADS);
    type.field("qualityInit", &MainPrefsInitializer::qualityInit);
    type.field("musicOn", &MainPrefsInitializer::musicOn);
    type.field("soundOn", &MainPrefsInitializer::soundOn);
    type.field("musicVolume", &MainPrefsInitializer::musicVolume);
    type.field("soundVolume", &MainPrefsInitializer::soundVolume);
    type.field("replaysMinimumQualityAndroid", &MainPrefsInitializer::replaysMinimumQualityAndroid);
    type.field("replaysMinimumQualityIOS", &MainPrefsInitializer::replaysMinimumQualityIOS);
    type.field("replaysMinimumQualityOther", &MainPrefsInitializer::replaysMinimumQualityOther);
    type.field("faceCamOn", &MainPrefsInitializer::faceCamOn);
    type.field("GOLD", &MainPrefsInitializer::GOLD);
    type.field("GEMS", &MainPrefsInitializer::GEMS);
}

void MainPrefsInitializer::initializeAll() {
    // The volumes are brought into 0 to 1 before they are used as defaults.
    musicVolume = clamp01(musicVolume);
    soundVolume = clamp01(soundVolume);
    // Wiping comes before all the steps below, so that they find empty prefs and act as on a first
    // launch.
    if (testPlayerPrefs) prefs().deleteAll();
    initializeSettings();
    initializeMainPrefs();
    initializeGeneralStatistics();
    initializeGeneralPlayerKeys();
}

void MainPrefsInitializer::initializeSettings() {
    Keys::musicOn.seed(musicOn);
    Keys::soundOn.seed(soundOn);
    Keys::musicVolume.seed(musicVolume);
    Keys::soundVolume.seed(soundVolume);

    // Stays 0 unless this run also chooses the quality, so an existing quality setting is not held
    // to the replay minimum.
    int replayThreshold = 0;
    if (!Keys::defaultQuality.exists()) {
        const int quality = getDefaultQuality();
        Keys::setDefaultQuality(quality);
        // The device's default is stored apart from the quality in use, so a quality that is
        // already stored is not overwritten.
        if (!Keys::quality.exists()) {
            Keys::setQuality(quality);
            if (qualityInit) qualityInit->applyQualityIfDifferent(quality);
            replayThreshold = replaysMinimumQualityAndroid;
        }
    }
    // Reads the quality in force, so it must follow `applyQualityIfDifferent()` above.
    Keys::replaysOn.seed(graphics().quality() >= replayThreshold);
    Keys::faceCamOn.seed(faceCamOn);
}

void MainPrefsInitializer::initializeMainPrefs() {
    // Only logs; the version is still stored below.
    if (currentVersion >= 10000) {
        logError("Current version cannot be over 10.000 or there will be some issues with braincloud");
    }
    if (!Keys::isFirstLaunch.exists()) Keys::setFirstLaunch(true);

    // The stored current version becomes the last one before it is overwritten. With 1450 stored
    // and a build of 1700, last becomes 1450 and current 1700. On a new install last is 0 and
    // first is 1700. `CharacterPrefsFix` relies on this.
    if (Keys::lastVersion.exists()) {
        Keys::setLastVersion(Keys::getCurrentVersion());
    } else {
        Keys::setLastVersion(0);
        Keys::setFirstVersion(currentVersion);
    }
    Keys::setCurrentVersion(currentVersion);
    // A first version that reads 0 is replaced by -1, which marks it as unknown.
    if (Keys::getFirstVersion() == 0) Keys::setFirstVersion(UNKNOWN_VERSION);

    // Same rolling as for the versions: the previous launch time is saved as the last one before
    // the new time replaces it. On the first launch it is "0".
    Keys::saveLastLaunchTime(Keys::lastLaunchTime.exists() ? Keys::getCurrentLaunchTime("0") : "0");
    Keys::saveCurrentLaunchTime();

    // With the override on, the configured value replaces the stored one at each start.
    if (!Keys::adsEnabled.exists() || ALWAYS_OVERRIDE_ADS) Keys::setAdsEnabled(ADS_ENABLED);
    Keys::notificationAsked.seed(false);
}

void MainPrefsInitializer::initializeGeneralStatistics() {
    Keys::addLaunchCnt(1);
    Keys::totalTimePlayed.seed(0);
    Keys::totalTimeApplicationActive.seed(0);
    for (IntKey total :
         {Keys::totalLevelsLoaded, Keys::totalScenesLoaded, Keys::totalApplicationActivations, Keys::totalGemsBought,
          Keys::totalGemsCollected, Keys::totalGoldBought, Keys::totalGoldCollected}) {
        total.seed(0);
    }
}

void MainPrefsInitializer::initializeGeneralPlayerKeys() {
    Keys::unlockAllLevels.seed(false);
    // A negative starting balance in the configuration counts as 0.
    Keys::gold.seed(std::max(GOLD, 0));
    Keys::gems.seed(std::max(GEMS, 0));
}

int MainPrefsInitializer::getDefaultQuality() const {
    // Without a quality initializer the default is level 0.
    return qualityInit ? qualityInit->getDeviceQuality() : 0;
}

}  // namespace qm
