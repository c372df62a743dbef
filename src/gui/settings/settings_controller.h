#pragma once

#include "platform/scene/component.h"

namespace qm {

class SettingsGUIReceiverParent;

/// The settings screen. Its rows hold the values while it is open; only `exit` stores and applies them.
class SettingsController : public Component {
public:
    static void describe(Type<SettingsController>& type);

    /// The volumes act as switches. The music's is read by whatever starts music.
    static void applySettings(float musicVolume_, float soundVolume_, int qualityLevel_, bool enableEveryplay_);
    /// Only the first call of a run counts.
    static void applySettingsFromPrefs();

    /// From the store.
    void loadSettings();
    /// From the rows.
    void readSettings();
    void saveSettings();
    void exit();

private:
    void onStart() override;

    static inline bool isInited = false;

    // The setting of a row that is switched off stays as it is.
    bool GameSoundEnabled = true;
    bool GameMusicEnabled = true;
    bool GameQualityEnabled = true;
    bool GameSensitivityEnabled = true;
    bool GameEveryplayEnabled = true;
    Ref<SettingsGUIReceiverParent> GameSound;
    Ref<SettingsGUIReceiverParent> GameMusic;
    Ref<SettingsGUIReceiverParent> GameQuality;
    Ref<SettingsGUIReceiverParent> GameSensitivity;
    Ref<SettingsGUIReceiverParent> GameEveryplay;

    float SoundVolume = 1;
    float MusicVolume = 1;
    int Quality = 0;
    float Sensitivity = 0.5f;
    int EveryPlay = 0;
};

}  // namespace qm
