#pragma once

#include "platform/realtime/network_view.h"

namespace qm {

/// The room's clock. The master client runs it, and at its end sends "OnNetworkTimerComplete" to its object. The others
/// only show what they receive, and can carry on from there when one of them takes over.
class NetworkTimer : public Component, public StreamedState {
public:
    // Both do nothing except on the master client.
    void StartTimer(float seconds);
    void StopTimer();

    float ElapsedTime() const { return elapsedTime; }
    float Duration() const { return duration; }
    float timeLeft() const { return duration - elapsedTime; }

private:
    void onCreate() override;
    void onFrame() override;
    void writeState(WireWriter& out) override;
    void readState(WireReader& in) override;

    Ref<NetworkView> view;
    float duration = 120;
    float elapsedTime = 0;
    double startTime = 0;
    bool running = false;
};

}  // namespace qm
