/*
 * Replays the owner's movement on the other peers, slightly late so that there are two snapshots
 * to blend between. The owner captures its body into `syncQueue` and `writeState` empties the
 * queue into the stream. Elsewhere the same queue holds received snapshots, stamped with the time
 * at which they are due. `onFrame` blends the pair around the present into a target and turns the
 * body, while `onPhysicsStep` moves it.
 */
#include "multiplayer/avatar/network_player_controller.h"

#include <algorithm>

#include "multiplayer/network_utils.h"
#include "platform/physics/body.h"
#include "platform/realtime/realtime.h"

namespace qm {
namespace {

constexpr double LONGEST_DELAY = 1;
// Both per second.
constexpr float OFFSET_DECAY = 0.1f;
// The share of the remaining gap closed per second: a step of 0.02 seconds closes 0.2 of it.
constexpr float CATCH_UP = 10;
/// Far more than the longest delay holds back from an honest peer.
constexpr std::size_t MOST_QUEUED = 256;
/// A snapshot this near to where a dog was sent shows that it has arrived.
constexpr float ARRIVAL_DISTANCE = 0.5f;

}  // namespace

void NetworkPlayerController::onCreate() {
    view = sibling<NetworkView>();
    playerRigidbody = sibling<Body>();
    targetPosition = object().position();
    targetRotation = object().rotation();
}

void NetworkPlayerController::onFrame() {
    // The offset sinks only slowly towards the current delay, so playback does not lurch after a
    // single late message. `readState` raises it at once.
    timeOffset = NetworkUtils::Lerp(timeOffset, delay, Time::delta() * OFFSET_DECAY);
    if (view->isMine()) {
        capture();
    } else {
        replay();
    }
}

void NetworkPlayerController::capture() {
    if (Time::real() - lastSnapshotTime <= SNAPSHOT_PERIOD) return;
    lastSnapshotTime = Time::real();
    const Body& body = *playerRigidbody;
    syncQueue.push_back(
        {realtime().networkTime(), body.position(), body.rotation(), body.velocity(), body.angularVelocity()});
    // Drops the oldest, which also keeps the count within the range that `writeState` declares.
    if (syncQueue.size() > MOST_UNSENT) syncQueue.pop_front();
}

void NetworkPlayerController::writeState(WireWriter& out) {
    out.integer(static_cast<int>(syncQueue.size()), 0, MOST_UNSENT);
    // The send time is left out when there are no snapshots; `readState` returns at a count of 0
    // and so does not look for it.
    if (!syncQueue.empty()) out.time(realtime().networkTime());
    for (const NetworkPlayerSyncData& snapshot : syncQueue) NetworkPlayerSyncData::fields(out, snapshot);
    syncQueue.clear();
}

void NetworkPlayerController::readState(WireReader& in) {
    int count = 0;
    in.integer(count, 0, MOST_UNSENT);
    if (count == 0) return;
    double sentAt = 0;
    in.time(sentAt);
    std::vector<NetworkPlayerSyncData> snapshots(count);
    for (NetworkPlayerSyncData& snapshot : snapshots) NetworkPlayerSyncData::fields(in, snapshot);
    // Nothing is queued until the whole message has been read without error.
    if (!in.ok()) return;

    const double now = realtime().networkTime();
    // Clocks that differ slightly can make `sentAt` later than `now`; the clamp turns a negative
    // result into 0.
    delay = std::clamp(now - sentAt + ADDED_OFFSET, 0.0, LONGEST_DELAY);
    timeOffset = std::max(timeOffset, delay);
    for (NetworkPlayerSyncData& snapshot : snapshots) {
        // One from the far future would hold up all that follow it.
        if (snapshot.Timestamp > now + LONGEST_DELAY) continue;
        // After a jump, snapshots taken before the owner moved may still arrive and would pull the
        // dog back. They are skipped until one lies near the new place or the wait runs out; then
        // the wait ends for the rest too.
        if (now < awaitsJumpUntil && glm::distance(snapshot.Position, targetPosition) > ARRIVAL_DISTANCE) continue;
        awaitsJumpUntil = 0;
        // Turns the time of capture into the time of playback: with an offset of 0.2, a snapshot
        // from 10.0 is due at 10.2.
        snapshot.Timestamp += timeOffset;
        syncQueue.push_back(snapshot);
        if (syncQueue.size() > MOST_QUEUED) syncQueue.pop_front();
    }
}

void NetworkPlayerController::jumpTo(Vec3 position, Quat rotation) {
    syncQueue.clear();
    // The old pair has to go along with the queue, or `replay` would set the target back to the
    // former place.
    data1 = data2 = std::nullopt;
    awaitsJumpUntil = realtime().networkTime() + 2 * LONGEST_DELAY;
    targetPosition = position;
    targetRotation = rotation;
    object().setPose(position, rotation);
    // The arrival of a dog can start a round, and so come here before this component's creation.
    Body& body = *sibling<Body>();
    body.setVelocity(Vec3(0));
    body.setAngularVelocity(Vec3(0));
}

void NetworkPlayerController::advancePair(double now) {
    // Moves on until the pair is in order and `now` is not past its end. With 1.0, 1.1 and 1.2
    // queued and `now` at 1.15, it stops at 1.1 and 1.2. If the queue runs dry, the last pair
    // stays.
    while (!syncQueue.empty() && !(data1 && data1->Timestamp <= data2->Timestamp && now <= data2->Timestamp)) {
        data1 = std::exchange(data2, syncQueue.front());
        syncQueue.pop_front();
    }
}

void NetworkPlayerController::replay() {
    const double now = realtime().networkTime();
    advancePair(now);
    Body& body = *playerRigidbody;
    // `data1` is filled only from `data2`, so once it is set both are. Before the second snapshot,
    // the target stays as creation or a jump left it.
    if (data1) {
        const double span = data2->Timestamp - data1->Timestamp;
        // Equal timestamps would divide by zero, so the later snapshot is taken. The clamp holds
        // the last pose when no newer one has come, rather than guessing ahead.
        const float share = span == 0 ? 1 : static_cast<float>(std::clamp((now - data1->Timestamp) / span, 0.0, 1.0));
        targetPosition = lerp(data1->Position, data2->Position, share);
        targetRotation = slerp(data1->Rotation, data2->Rotation, share);
        body.setVelocity(lerp(data1->Velocity, data2->Velocity, share));
        body.setAngularVelocity(lerp(data1->AngularVelocity, data2->AngularVelocity, share));
    }
    body.setRotation(slerp(body.rotation(), targetRotation, clamp01(Time::delta() * CATCH_UP)));
}

// Placing the body in every frame would undo the blending between steps, and a running dog would judder.
void NetworkPlayerController::onPhysicsStep() {
    // The owner's body is moved by its own physics and must not be drawn to a target.
    if (view->isMine()) return;
    playerRigidbody->setPosition(lerp(playerRigidbody->position(), targetPosition, Time::delta() * CATCH_UP));
}

}  // namespace qm
