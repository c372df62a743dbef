/*
 * Keeps started routines in one list and resumes each when its wait is over. An entry with an
 * empty owner has ended: stop, stopAll and resume only clear the owner, and sweep frees the entry
 * later. So a routine can be stopped while it runs, and the references held by resume and
 * resumeDue stay valid.
 */
#include "platform/scene/routines.h"

#include <algorithm>

namespace qm {

RoutineId Routines::start(Component& owner, Routine routine) {
    Started& started = all.emplace_back(Started{RoutineId{++lastId}, owner, std::move(routine)});
    resume(started);
    return started.id;
}

void Routines::stop(RoutineId id) {
    const auto found = std::ranges::find(all, id, &Started::id);
    if (found != all.end()) found->owner = {};
}

void Routines::stopAll(const Component& owner) {
    for (Started& started : all) {
        if (started.owner.get() == &owner) started.owner = {};
    }
}

bool Routines::isRunning(RoutineId id) const {
    const auto found = std::ranges::find(all, id, &Started::id);
    return found != all.end() && found->owner;
}

void Routines::resumeDue(Moment moment) {
    // Routines started during this pass land at the end of the same list, so the loop reaches
    // them. With newest at 5, number 6 is passed over until the next call.
    const RoutineId newest{lastId};
    for (Started& started : all) {
        if (started.id <= newest && started.owner && isDue(started, moment)) resume(started);
    }
}

void Routines::sweep() {
    all.remove_if([](const Started& started) { return !started.owner; });
}

bool Routines::isDue(const Started& started, Moment moment) {
    // A frame or time wait begun in frame 10 ends in frame 11 at the earliest, even one of zero
    // seconds.
    const bool inLaterFrame = moment == Moment::AfterFrameSteps && started.waitingSinceFrame < Time::frame();
    switch (started.routine.waitingFor().what) {
        case Wait::For::NextFrame: return inLaterFrame;
        case Wait::For::GameTime: return inLaterFrame && Time::reached(Time::now(), started.dueTime);
        case Wait::For::RealTime: return inLaterFrame && Time::reached(Time::real(), started.dueTime);
        case Wait::For::PhysicsStep: return moment == Moment::AfterPhysicsStep;
        case Wait::For::EndOfFrame: return moment == Moment::EndOfFrame;
    }
    return false;
}

void Routines::resume(Started& started) {
    // Stays false when the routine throws, so that a failed routine ends like a finished one once
    // guarded returns.
    bool waits = false;
    started.owner->guarded([&] {
        started.routine.resume();
        waits = !started.routine.done();
    });
    if (!waits) {
        started.owner = {};
        return;
    }
    const Wait& wait = started.routine.waitingFor();
    started.dueTime = (wait.what == Wait::For::RealTime ? Time::real() : Time::now()) + wait.duration;
    started.waitingSinceFrame = Time::frame();
}

}  // namespace qm
