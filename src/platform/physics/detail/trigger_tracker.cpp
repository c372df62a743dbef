/*
 * Finds which fixtures overlap which triggers and turns the answers into enter, stay and exit
 * notices. Placing a trigger recomputes its world box, files it in a Bullet tree and flags it as
 * moved. An update then tests moved triggers against the bodies near them, and stirred actors
 * against nearby triggers that did not move. Both routes stamp a visit with the step number, and
 * the report compares those stamps to choose each notice. The moved flags are cleared only after
 * the report, which still reads them.
 */
#include "platform/physics/detail/trigger_tracker.h"

#include <algorithm>

#include "platform/physics/body.h"
#include "platform/physics/detail/actor.h"
#include "platform/physics/layers.h"

namespace qm {

void TriggerTracker::put(Fixture fixture, ColliderShape shape) {
    // A known serial yields its old entry with its leaf, so `place` updates the box in the tree
    // instead of inserting a second one. The serial is read before the fixture is moved from.
    Trigger& trigger = triggers[fixture.serial];
    trigger.fixture = std::move(fixture);
    trigger.shape = std::move(shape);
    place(trigger);
}

void TriggerTracker::move(std::uint64_t serial, const btTransform& frame) {
    // Throws std::out_of_range for a serial that is not held.
    Trigger& trigger = triggers.at(serial);
    trigger.fixture.frame = frame;
    place(trigger);
}

const TriggerTracker::Trigger* TriggerTracker::find(std::uint64_t serial) const {
    const auto trigger = triggers.find(serial);
    return trigger == triggers.end() ? nullptr : &trigger->second;
}

void TriggerTracker::place(Trigger& trigger) {
    trigger.extent = Aabb::of(trigger.fixture.volume->geometry(), trigger.fixture.frame);
    trigger.moved = true;
    btDbvtVolume box = btDbvtVolume::FromMM(trigger.extent.min, trigger.extent.max);
    if (trigger.leaf) {
        boxes.update(trigger.leaf, box);
    } else {
        // The tree keeps a pointer to the map's element. That holds because std::map does not
        // relocate its elements, so another container could not simply take its place.
        trigger.leaf = boxes.insert(box, &trigger);
    }
}

void TriggerTracker::remove(std::uint64_t serial) {
    const auto trigger = triggers.find(serial);
    if (trigger == triggers.end()) return;
    // The leaf goes first, or the tree would point at a destroyed trigger. Visits to it stay until
    // the next report, which drops them.
    boxes.remove(trigger->second.leaf);
    triggers.erase(trigger);
}

void TriggerTracker::update(std::span<Actor* const> stirred, std::uint64_t step) {
    for (const auto& entry : triggers) {
        const Trigger& trigger = entry.second;
        if (trigger.moved) {
            dynamics.forEachNear(trigger.extent, [&](btRigidBody& rigid) { test(trigger, Actor::of(rigid), step); });
        }
    }
    // Those that moved have met every body near them already.
    struct StillNear : btDbvt::ICollide {
        StillNear(TriggerTracker& tracker, const Actor& actor, std::uint64_t step)
            : tracker(tracker), actor(actor), step(step) {}
        void Process(const btDbvtNode* leaf) override {
            const Trigger& trigger = *static_cast<const Trigger*>(leaf->data);
            if (!trigger.moved) tracker.test(trigger, actor, step);
        }
        TriggerTracker& tracker;
        const Actor& actor;
        std::uint64_t step;
    };
    for (const Actor* actor : stirred) {
        const Aabb extent = actor->extent();
        StillNear near(*this, *actor, step);
        boxes.collideTV(boxes.m_root, btDbvtVolume::FromMM(extent.min, extent.max), near);
    }
    report(step);
    for (auto& [serial, trigger] : triggers) trigger.moved = false;
}

std::span<const TriggerTracker::Trigger* const> TriggerTracker::near(const Aabb& extent) {
    struct Gather : btDbvt::ICollide {
        explicit Gather(std::vector<const Trigger*>& found) : found(found) {}
        void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<const Trigger*>(leaf->data)); }
        std::vector<const Trigger*>& found;
    } gather(nearby);
    nearby.clear();
    boxes.collideTV(boxes.m_root, btDbvtVolume::FromMM(extent.min, extent.max), gather);
    // Leaves come in the order of the tree's shape, which depends on its history; sorting makes
    // the answer repeatable.
    std::ranges::sort(nearby, {}, [](const Trigger* trigger) { return trigger->fixture.serial; });
    return nearby;
}

void TriggerTracker::test(const Trigger& trigger, const Actor& actor, std::uint64_t step) {
    if (!actor.body()) return;
    const Fixture& zone = trigger.fixture;
    for (const Fixture& fixture : actor.fixtures()) {
        // The cheap layer check comes before the shape test. The last condition keeps a trigger
        // from noticing fixtures of its own body.
        if (layersMeeting(zone.layer).contains(fixture.layer) &&
            fixture.volume->overlaps(actor.poseOf(fixture), *zone.volume->convex(), zone.frame) &&
            zone.collider->body().get() != actor.body()) {
            // An existing visit keeps its `beganAt`; only `seenAt` is renewed. Entering at step 10
            // and overlapping again at 11 leaves 10 and 11.
            visits.try_emplace({zone.serial, fixture.serial}, Visit{fixture.collider, step}).first->second.seenAt =
                step;
        }
    }
}

void TriggerTracker::report(std::uint64_t step) {
    for (auto it = visits.begin(); it != visits.end();) {
        const auto& [serials, visit] = *it;
        const auto trigger = triggers.find(serials.first);
        // A visitor that is gone, or now carries another serial, is forgotten without an exit
        // notice.
        if (trigger == triggers.end() || !visit.visitor || visit.visitor->serial != serials.second) {
            it = visits.erase(it);
            continue;
        }
        // An old `seenAt` proves an exit only if the pair was tested in this step. With a visit
        // last seen at 10 and both at rest in 11, the result is a stay; if the body stirs in 12
        // without overlapping, it is an exit.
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
