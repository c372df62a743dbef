#include "platform/physics/detail/trigger_tracker.h"

#include "platform/physics/body.h"
#include "platform/physics/detail/actor.h"
#include "platform/physics/layers.h"

namespace qm {

void TriggerTracker::put(Fixture fixture) {
    const Aabb extent = Aabb::of(fixture.volume->geometry(), fixture.frame);
    const std::uint64_t serial = fixture.serial;
    triggers.insert_or_assign(serial, Trigger{std::move(fixture), extent});
}

void TriggerTracker::update(std::span<Actor* const> stirred, std::uint64_t step) {
    still.clear();
    for (const auto& entry : triggers) {
        const Trigger& trigger = entry.second;
        if (trigger.moved) {
            dynamics.forEachNear(trigger.extent, [&](btRigidBody& rigid) { test(trigger, Actor::of(rigid), step); });
        } else {
            still.push_back(&trigger);
        }
    }
    for (const Actor* actor : stirred) {
        const Aabb extent = actor->extent();
        for (const Trigger* trigger : still) {
            if (trigger->extent.overlaps(extent)) test(*trigger, *actor, step);
        }
    }
    report(step);
    for (auto& [serial, trigger] : triggers) trigger.moved = false;
}

void TriggerTracker::test(const Trigger& trigger, const Actor& actor, std::uint64_t step) {
    if (!actor.body()) return;
    const Fixture& zone = trigger.fixture;
    for (const Fixture& fixture : actor.fixtures()) {
        if (layersMeeting(zone.layer).contains(fixture.layer) &&
            fixture.volume->overlaps(actor.poseOf(fixture), *zone.volume->convex(), zone.frame) &&
            zone.collider->body().get() != actor.body()) {
            visits.try_emplace({zone.serial, fixture.serial}, Visit{fixture.collider, step}).first->second.seenAt =
                step;
        }
    }
}

void TriggerTracker::report(std::uint64_t step) {
    for (auto it = visits.begin(); it != visits.end();) {
        const auto& [serials, visit] = *it;
        const auto trigger = triggers.find(serials.first);
        if (trigger == triggers.end() || !visit.visitor || visit.visitor->serial != serials.second) {
            it = visits.erase(it);
            continue;
        }
        const bool tested = trigger->second.moved || visit.visitor->actor->stirredAt == step;
        const bool left = tested && visit.seenAt != step;
        const PhysicsNotice::Kind kind = left                    ? PhysicsNotice::Kind::TriggerExit
                                         : visit.beganAt == step ? PhysicsNotice::Kind::TriggerEnter
                                                                 : PhysicsNotice::Kind::TriggerStay;
        notices.push_back({kind, trigger->second.fixture.collider, visit.visitor});
        it = left ? visits.erase(it) : std::next(it);
    }
}

}  // namespace qm
