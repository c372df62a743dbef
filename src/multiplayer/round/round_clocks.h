#pragma once

#include <string>

#include "multiplayer/round/network_game_state.h"

namespace qm {

class Label;
class NetworkTimer;

/// Shows and beeps the seconds before a round.
class Countdown : public Component, public GameStateListener {
public:
    void showCountdown(const std::string& value);

private:
    void onCreate() override;
    void onFrame() override;
    void OnGameStateChanged(const NetworkGameStateTransition& transition) override;

    Ref<NetworkTimer> networkTimer;
    int previousValue = 0;
};

/// Shows the time that is left of a round, and clears the player's points outside one.
class RoundTimer : public Component, public GameStateListener {
public:
    static void describe(Type<RoundTimer>& type);
    /// As in "01:30".
    static std::string formatTime(float time);

private:
    void onCreate() override;
    void onFrame() override;
    void OnGameStateChanged(const NetworkGameStateTransition& transition) override;

    Ref<Label> TimerLabel;
    Ref<NetworkTimer> networkTimer;
};

}  // namespace qm
