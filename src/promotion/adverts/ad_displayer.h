#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Asks for a network advert when its scene opens, and when the game comes back from the background.
class AdDisplayer : public Component {
public:
    static void describe(Type<AdDisplayer>& type);

    /// Waits `adDelay` only when the player has a message about a lost room to read first.
    void ShowAdWithOptionalDelay();
    void showAd();
    void cancelAdDisplay();

private:
    void onCreate() override;
    void onApplicationPause(bool paused) override;
    Routine showAdDelayed();

    bool showAdOnStart = true;
    bool showAdOnAppResume = true;
    bool showAdOnlyOnce = true;
    float adDelay = 0;
    bool useRealtime = true;

    bool displayedAdOnThisScene = false;
    double sceneStartTime = 0;  // real time
};

/// For developers: puts a button on the screen that asks for an advert.
class StartExample : public Component {
private:
    void onStart() override;
};

}  // namespace qm
