#pragma once

#include "platform/realtime/network_view.h"

namespace qm {

/// A lighter way than `NetworkPlayerController` to mirror an object: the other peers glide to its last known pose.
class NetworkLerp : public Component, public StreamedState {
public:
    static void describe(Type<NetworkLerp>& type);

    void writeState(WireWriter& out) override;
    void readState(WireReader& in) override;

    /// The next pose that arrives is taken at once.
    bool initialSync = true;

private:
    void onCreate() override;
    void onFrame() override;

    bool observed = false;  // whether it is part of its view's stream
    float LerpSpeed = 5;
    float maxSquareMagnitude = 30;  // from further away, it jumps

    Vec3 correctPosition{0};
    Quat correctRotation = NO_ROTATION;
    double lastUpdateTime = 0;
};

}  // namespace qm
