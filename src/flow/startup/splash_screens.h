#pragma once

#include "platform/scene/component.h"

// The controllers of the start-up chain, in its order. Each acts once, as its scene starts, and waits for nothing. The
// chain runs again after a logout.
namespace qm {

class PrefsInitializer;

/// The first scene: something to look at while the second one loads.
class SplashScreenOnlyLoading : public Component {
public:
    void loadNextScene();

private:
    void onStart() override { loadNextScene(); }
};

/// Starts connecting to the platform's game services.
class SplashScreen : public Component {
public:
    void loadNextScene();

private:
    void onStart() override;
};

/// Brings every stored and cached value into the running game.
class SecondSplashScreen : public Component {
public:
    static void describe(Type<SecondSplashScreen>& type);

    void loadNextScene();

private:
    void onStart() override;

    Ref<PrefsInitializer> initializer;
};

}  // namespace qm
