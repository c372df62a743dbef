/*
 * Carries the settings from preferences to the screen's rows and back. onStart loads the values
 * and hands them to the rows in use; exit reads the rows, saves and applies the values, then loads
 * the main menu. Edits are not picked up here before exit. applySettingsFromPrefs applies the
 * stored values without any rows.
 */
#include "gui/settings/settings_controller.h"

#include "flow/scene_manager.h"
#include "gui/settings/settings_gui_receivers.h"
#include "platform/audio/audio.h"
#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "state/prefs_keys_main.h"

namespace qm {

void SettingsController::describe(Type<SettingsController>& type) {
    using Self = SettingsController;
    type.field("GameSoundEnabled", &Self::GameSoundEnabled)
        .field("GameMusicEnabled", &Self::GameMusicEnabled)
        .field("GameQualityEnabled", &Self::GameQualityEnabled)
        .field("GameSensitivityEnabled", &Self::GameSensitivityEnabled)
        .field("GameEveryplayEnabled", &Self::GameEveryplayEnabled)
        .field("GameSound", &Self::GameSound)
        .field("GameMusic", &Self::GameMusic)
        .field("GameQuality", &Self::GameQuality)
        .field("GameSensitivity", &Self::GameSensitivity)
        .field("GameEveryplay", &Self::GameEveryplay)
        .method("exit", &Self::exit);
}

void SettingsController::onStart() {
    loadSettings();
    // Takes the value as auto because some settings are floats and others ints.
    const auto open = [](Ref<SettingsGUIReceiverParent>& row, bool inUse, auto value) {
        // Dropping the reference makes readSettings skip the row, so an unused setting is saved
        // again with the value that was loaded.
        if (!inUse) row = {};
        if (row) row->init(value);
    };
    open(GameSound, GameSoundEnabled, SoundVolume);
    open(GameMusic, GameMusicEnabled, MusicVolume);
    open(GameQuality, GameQualityEnabled, Quality);
    open(GameSensitivity, GameSensitivityEnabled, Sensitivity);
    open(GameEveryplay, GameEveryplayEnabled, EveryPlay);
}

void SettingsController::loadSettings() {
    MusicVolume = PrefsKeysMain::getMusicVolume(1);
    SoundVolume = PrefsKeysMain::getSoundVolume(1);
    Quality = PrefsKeysMain::getQuality(0);
    Sensitivity = PrefsKeysMain::getCameraSensitivity();
    EveryPlay = PrefsKeysMain::getReplaysOn(false) ? 1 : 0;
}

void SettingsController::readSettings() {
    if (GameSound) SoundVolume = GameSound->floatValue;
    if (GameMusic) MusicVolume = GameMusic->floatValue;
    // Rows hold floats, and the fraction is cut off: 1.9 becomes 1.
    if (GameQuality) Quality = truncateToInt(GameQuality->floatValue);
    if (GameSensitivity) Sensitivity = GameSensitivity->floatValue;
    if (GameEveryplay) EveryPlay = truncateToInt(GameEveryplay->floatValue);
}

void SettingsController::saveSettings() {
    PrefsKeysMain::setMusicVolume(MusicVolume);
    PrefsKeysMain::setSoundVolume(SoundVolume);
    PrefsKeysMain::setQuality(Quality);
    PrefsKeysMain::setCameraSensitivity(Sensitivity);
    // Stores the replay choice as well, which is why no setter for it appears above. Only exactly
    // 1 counts as on.
    applySettings(MusicVolume, SoundVolume, Quality, EveryPlay == 1);
}

void SettingsController::exit() {
    readSettings();
    saveSettings();
    runtime().loadScene(SceneManager::mainMenu);
}

void SettingsController::applySettings(float musicVolume_, float soundVolume_, int qualityLevel_,
                                       bool enableEveryplay_) {
    // Effects are muted only at exactly 0; any other volume unmutes them.
    audio().setEffectsMuted(soundVolume_ == 0);
    // The menu's music plays on across scenes, so nothing else would stop it.
    if (musicVolume_ == 0) audio().stopMusic();
    graphics().setQuality(qualityLevel_);
    PrefsKeysMain::setReplaysOn(enableEveryplay_);
}

void SettingsController::applySettingsFromPrefs() {
    // Only the first call has an effect. exit calls applySettings directly, so this guard never
    // holds back a change made on the screen.
    if (isInited) return;
    applySettings(PrefsKeysMain::getMusicVolume(1), PrefsKeysMain::getSoundVolume(1), PrefsKeysMain::getQuality(0),
                  PrefsKeysMain::getReplaysOn(false));
    isInited = true;
}

}  // namespace qm
