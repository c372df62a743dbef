/*
 * Keeps a component's callbacks in line with its switches and its object's state, and hands timed
 * calls, routines and removal to the runtime under the component's identity. `refresh` is the one
 * place here that creates, enables or disables; setters only record a change and then call it.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"

namespace qm {

void Component::setEnabled(bool enable) {
    // Before creation the switch is only recorded; the `refresh` that creates the component reads
    // it.
    switchedOn = enable;
    if (isCreated) refresh();
}

void Component::destroy() {
    // The exchange lets repeated calls queue the component only once.
    if (!std::exchange(isDoomed, true)) runtime().doomedComponents.emplace_back(this);
}

void Component::cancelInvoke(MethodKey method) {
    runtime().timers.cancel(*this, method);
}

void Component::cancelInvoke() {
    runtime().timers.cancel(*this, std::nullopt);
}

bool Component::isInvoking(MethodKey method) const {
    return runtime().timers.has(*this, method);
}

bool Component::isInvoking() const {
    return runtime().timers.has(*this, std::nullopt);
}

RoutineId Component::startRoutine(Routine routine) {
    return owner->activeInHierarchy() ? runtime().routines.start(*this, std::move(routine)) : RoutineId{};
}

void Component::stopRoutine(RoutineId id) {
    runtime().routines.stop(id);
}

void Component::stopAllRoutines() {
    runtime().routines.stopAll(*this);
}

bool Component::isRoutineRunning(RoutineId id) const {
    return runtime().routines.isRunning(id);
}

void Component::watchTransform() {
    watchesTransform = true;
    owner->markWatched();
}

void Component::schedule(MethodKey method, std::function<void()> call, double delay, double period) {
    runtime().timers.add(*this, method, std::move(call), delay, period);
}

void Component::refresh() {
    if (!isCreated && !isFinished && owner->activeInHierarchy()) {
        // Set before the callback, so that an `onCreate` that calls `setEnabled` re-enters
        // `refresh` without being run again.
        isCreated = true;
        guarded([this] { onCreate(); });
    }

    const bool shouldRun = isCreated && !isFinished && switchedOn && owner->activeInHierarchy();
    // Callbacks run only on a change. A nested `refresh` may already have made it, and then
    // nothing is left to do here.
    if (shouldRun == isRunning) return;
    isRunning = shouldRun;
    if (isRunning && !isStarted) runtime().unstarted.emplace_back(this);
    guarded([this] { isRunning ? onEnable() : onDisable(); });
}

void Component::reportFailure(const std::exception& problem) const {
    logError("{} on '{}': {}", typeInfo->name, owner->path(), problem.what());
}

}  // namespace qm
