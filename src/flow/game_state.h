#pragma once

#include "platform/scene/component.h"

namespace qm {

/// The time scale of a paused game. It is not 0, so that a clip can still play by dividing its speed by it.
inline constexpr float PAUSED_TIME_SCALE = 1e-7f;

/// The flags that any kind of play has.
class GameStateBase : public Component {
public:
    /// Clears these four flags.
    void StartState();

    bool pausedGame = false;
    bool activeMainGameplay = false;
    bool initializedScene = false;  ///< play may begin: props score and sound
    bool cinematicAcive = false;    ///< a cut-scene holds the player

protected:
    void clearPlayFlags();
};

/// Where the running level stands. Every scene gets fresh flags; only the two modes outlive it.
class GameState : public GameStateBase {
public:
    /// Never empty.
    static Ref<GameState> Instance();

    /// On from the start of the process until the main menu opens.
    static bool MultiplayerMode() { return multiplayerMode; }
    static void setMultiplayerMode(bool on) { multiplayerMode = on; }
    /// The player took the tutorial when first choosing multiplayer.
    static bool TutorialFromMultiplayer() { return tutorialFromMultiplayer; }
    static void setTutorialFromMultiplayer(bool on) { tutorialFromMultiplayer = on; }

    void StartState(bool isTimeChallenge);

    bool timeChallenge = false;          ///< one is running, or will start by itself
    bool timeChallengeFinished = false;  ///< its record popup is still open
    bool timeChallengeStarting = false;  ///< the 3-2-1 count runs
    bool parentSwitched = false;         ///< the dog rides a moving object

private:
    static inline bool multiplayerMode = true;
    static inline bool tutorialFromMultiplayer = false;
};

}  // namespace qm
