#pragma once

#include "platform/scene/component.h"
#include "state/level_params.h"

// For developers: components that no shipped scene holds.
namespace qm {

/// Lets a level's scene run when it is opened directly. The catalogues must be there.
class testLevelData : public Component {
public:
    static void describe(Type<testLevelData>& type);

private:
    void onCreate() override;
    void selectDogAndAccessories() const;

    LevelParams thisLevelParams;
    bool useTestData = false;
    bool useTestLevelLoading = false;
    bool timeChallenge = false;
    int selectedCat = 0;
    int selectedHat = -1;
    int selectedCollar = -1;
    int selectedGlasses = -1;
};

/// Stands in for the loading screen: loads the active level after three seconds.
class testLoading : public Component {
    void onCreate() override { invoke(&testLoading::loadActiveLevel, 3); }
    void loadActiveLevel();
};

/// Dismisses the loading screen after five seconds.
class TestTurnLoadinOff : public Component {
    void onStart() override { invoke(&TestTurnLoadinOff::hideLoading, 5); }
    void hideLoading();
};

/// Opens a scene named "GUI test" after three seconds.
class SplashScreenLoader : public Component {
public:
    void startLevel();

private:
    void onStart() override { invoke(&SplashScreenLoader::startLevel, 3); }
};

// Markers that do nothing.
class cPA : public Component {};
class testChooseLevel : public Component {};
class testInitializer : public Component {};

}  // namespace qm
