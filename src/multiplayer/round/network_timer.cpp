#include "multiplayer/round/network_timer.h"

#include <cmath>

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
    // Compared before it is cut to float, which could round it to the duration and so show a countdown of 0. While it
    // runs, the time that it shows stays below the duration.
    const double elapsed = Time::now() - startTime;
    if (elapsed <= duration) {
        elapsedTime = std::min(static_cast<float>(elapsed), std::nextafter(duration, 0.0f));
        return;
    }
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
