#include "multiplayer/round/network_timer.h"

namespace qm {

void NetworkTimer::onCreate() {
    view = sibling<NetworkView>();
    view->observe(this);
}

void NetworkTimer::StartTimer(float seconds) {
    if (!view->isMine()) return;
    duration = seconds;
    elapsedTime = 0;
    startTime = Time::now();
    running = true;
}

void NetworkTimer::StopTimer() {
    if (view->isMine()) running = false;
}

void NetworkTimer::onFrame() {
    if (!running || !view->isMine()) return;
    elapsedTime = static_cast<float>(Time::now() - startTime);
    if (elapsedTime <= duration) return;
    running = false;
    elapsedTime = duration;
    object().sendMessage("OnNetworkTimerComplete");
}

void NetworkTimer::writeState(WireWriter& out) {
    out.real(duration);
    out.flag(running);
    out.real(elapsedTime);
}

void NetworkTimer::readState(WireReader& in) {
    float newDuration = 0;
    bool isRunning = false;
    float elapsed = 0;
    in.real(newDuration);
    in.flag(isRunning);
    in.real(elapsed);
    if (!in.ok() || elapsed < 0 || elapsed > newDuration) return;

    duration = newDuration;
    running = isRunning;
    elapsedTime = elapsed;
    startTime = Time::now() - elapsed;
}

}  // namespace qm
