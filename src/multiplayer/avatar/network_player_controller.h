#pragma once

#include <deque>
#include <optional>

#include "platform/realtime/network_view.h"

namespace qm {

class Body;

/// An avatar's body at one moment.
struct NetworkPlayerSyncData {
    static void fields(auto& io, auto& snapshot) {
        io.time(snapshot.Timestamp);
        io.vector(snapshot.Position);
        io.rotation(snapshot.Rotation);
        io.vector(snapshot.Velocity);
        io.vector(snapshot.AngularVelocity);
    }

    double Timestamp = 0;  ///< in network time: of the capture on the owner, of the replay on the others
    Vec3 Position{0};
    Quat Rotation = NO_ROTATION;
    Vec3 Velocity{0};
    Vec3 AngularVelocity{0};
};

/// Streams an avatar's motion as snapshots. The other peers replay them a little late, between two at a time, and
/// never beyond the newest.
class NetworkPlayerController : public Component, public StreamedState {
public:
    static constexpr double ADDED_OFFSET = 0.1;
    static constexpr double SNAPSHOT_PERIOD = 0.05;
    static constexpr int MOST_UNSENT = 5;

    /// How far the replay runs behind the owner, in seconds.
    double replayDelay() const { return timeOffset; }

    /// For another player's dog whose owner has been told to go there. Gliding after it, late, the dog would plough
    /// through the props that have just been put back.
    void jumpTo(Vec3 position, Quat rotation);

    void writeState(WireWriter& out) override;
    void readState(WireReader& in) override;

private:
    void onCreate() override;
    void onStart() override { view->observe(this); }
    void onFrame() override;
    void onPhysicsStep() override;

    void capture();
    void advancePair(double now);
    void replay();

    Ref<NetworkView> view;
    Ref<Body> playerRigidbody;
    std::deque<NetworkPlayerSyncData> syncQueue;  // not yet sent, or not yet replayed
    double lastSnapshotTime = 0;

    double timeOffset = ADDED_OFFSET;
    double delay = ADDED_OFFSET;  // as last measured
    std::optional<NetworkPlayerSyncData> data1;
    std::optional<NetworkPlayerSyncData> data2;
    Vec3 targetPosition{0};
    Quat targetRotation = NO_ROTATION;
    double awaitsJumpUntil = 0;  // snapshots from before a jump may still be on their way
};

}  // namespace qm
