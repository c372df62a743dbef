#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

/// What a controller of a single-player level does. Delays are in seconds of game time.
class GameflowControllersBase : public Component {
public:
    /// Seconds as the timer shows them: "02:00".
    static std::string formatTime(float time);

    // Starting.
    virtual void setPlayerObject(Ref<Object> go) = 0;
    virtual void invokeInitializationSaved(float timeToInitialize) = 0;
    virtual void actualSceneInitialized() = 0;
    virtual void invokeGameStart(float timeToStartGame) = 0;
    virtual void actualGameStart() = 0;

    // Playing and pausing.
    virtual void toggleInteraction() = 0;
    void togglePause();
    virtual void pauseGame() = 0;
    /// Stops play without showing anything. Refused while a challenge counts down or shows its result.
    virtual bool pauseTime() = 0;
    virtual void hideHud() = 0;
    /// Closes one layer of popups; play goes on after the last.
    virtual void resumeGame() = 0;

    // The time challenge, in the order of its steps.
    virtual void timeChallengeActivatorEntered() = 0;
    virtual void startTimeChallengeCount() = 0;
    virtual void startTimeChallenge() = 0;
    virtual void sendEmptyStringsAfterCountdown() = 0;
    virtual void startTimer() = 0;
    virtual void countTime() = 0;
    void TimeOver() { endTimeChallenge(); }
    virtual void endTimeChallenge() = 0;
    virtual void reactivateTimeChallengeActivator(float timeToActivate) = 0;
    virtual void reactivateTC() = 0;
};

}  // namespace qm
