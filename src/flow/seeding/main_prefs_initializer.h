#pragma once

#include "platform/scene/component.h"

namespace qm {

class QualityInitializer;

/// Seeds the global values, rolls the version keys forward and counts the launch.
class MainPrefsInitializer : public Component {
public:
    static void describe(Type<MainPrefsInitializer>& type);

    void initializeAll();

    void initializeSettings();
    void initializeMainPrefs();
    void initializeGeneralStatistics();
    void initializeGeneralPlayerKeys();
    int getDefaultQuality() const;

private:
    int currentVersion = 1000;
    bool testPlayerPrefs = false;  // wipes the store first, so that every start is a first one
    bool ADS_ENABLED = true;
    bool ALWAYS_OVERRIDE_ADS = false;
    Ref<QualityInitializer> qualityInit;
    bool musicOn = true;
    bool soundOn = true;
    float musicVolume = 1;
    float soundVolume = 1;
    // The lowest quality at which replays start switched on. The desktop counts as Android.
    int replaysMinimumQualityAndroid = 2;
    int replaysMinimumQualityIOS = 1;
    int replaysMinimumQualityOther = 123;
    bool faceCamOn = false;
    int GOLD = 0;
    int GEMS = 0;
};

}  // namespace qm
