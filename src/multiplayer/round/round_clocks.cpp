#include "multiplayer/round/round_clocks.h"

#include "multiplayer/multiplayer_gameflow_controller.h"
#include "multiplayer/network_player.h"
#include "multiplayer/round/network_timer.h"
#include "platform/audio/audio.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"

namespace qm {
namespace {

constexpr float BEEP_VOLUME = 0.25f;

}  // namespace

void Countdown::onCreate() {
    networkTimer = sibling<NetworkTimer>();
    setEnabled(false);
}

void Countdown::showCountdown(const std::string& value) {
    MultiplayerGameflowController::Instance()->showCountdown(value);
}

void Countdown::OnGameStateChanged(const NetworkGameStateTransition& transition) {
    if (transition.CurrentState == NetworkGameState::Summary) return;
    setEnabled(transition.CurrentState == NetworkGameState::Countdown);
    if (enabled()) return;
    showCountdown("");
    audio().play("beep_end", BEEP_VOLUME);
}

void Countdown::onFrame() {
    const int countdownValue = ceilToInt(networkTimer->timeLeft());
    if (std::exchange(previousValue, countdownValue) == countdownValue) return;
    showCountdown(std::to_string(countdownValue));
    audio().play("beep_one", BEEP_VOLUME);
}

void RoundTimer::describe(Type<RoundTimer>& type) {
    type.field("TimerLabel", &RoundTimer::TimerLabel);
}

std::string RoundTimer::formatTime(float time) {
    return MultiplayerGameflowController::formatTime(time);
}

void RoundTimer::onCreate() {
    networkTimer = sibling<NetworkTimer>();
    setEnabled(false);
}

void RoundTimer::OnGameStateChanged(const NetworkGameStateTransition& transition) {
    setEnabled(transition.CurrentState == NetworkGameState::Round);
    // On the master the timer has just been started: the round's full time shows from its first frame.
    if (enabled()) onFrame();
    // Also after the countdown: a dog may have been put down on a prop that the last round left at its spawn point.
    if (!enabled() || transition.PreviousState == NetworkGameState::Countdown) {
        MultiplayerGameflowController::Instance()->restartRound();
    }
    // Setting the points tells the room nothing, and it ranks by the score that it was last told. Only here: at the
    // start of a summary the score is the round's result.
    if (enabled() && transition.PreviousState == NetworkGameState::Countdown) {
        if (const Ref<NetworkPlayer> own = NetworkPlayer::MyInstance()) own->setScore(0);
    }
}

void RoundTimer::onFrame() {
    TimerLabel->setText(formatTime(networkTimer->timeLeft()));
}

}  // namespace qm
