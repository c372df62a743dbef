/*
 * Holds timed calls sorted by the game time at which they are due, and makes them from runDue.
 * Each entry remembers the frame that scheduled it, which keeps calls added or repeated during
 * runDue out of the same pass.
 */
#include "platform/scene/timers.h"

#include <algorithm>

namespace qm {

void Timers::add(Component& owner, MethodKey method, std::function<void()> call, double delay, double period) {
    const double due = Time::now() + (delay > 0 ? delay : 0);
    byDueTime.emplace(due, Timer{owner, method, std::move(call), period, Time::frame()});
}

void Timers::cancel(const Component& owner, std::optional<MethodKey> method) {
    std::erase_if(byDueTime, [&](const auto& entry) { return entry.second.matches(owner, method); });
}

bool Timers::has(const Component& owner, std::optional<MethodKey> method) const {
    return std::ranges::any_of(byDueTime, [&](const auto& entry) { return entry.second.matches(owner, method); });
}

void Timers::runDue() {
    auto next = byDueTime.begin();
    while (next != byDueTime.end() && Time::reached(Time::now(), next->first)) {
        if (next->second.scheduledInFrame == Time::frame()) {
            ++next;
            continue;
        }
        auto [due, timer] = std::move(*next);
        byDueTime.erase(next);
        if (timer.owner) {
            // The repeat is in place before the call, so that the call can cancel it.
            timer.scheduledInFrame = Time::frame();
            // Due at 1.0 with period 0.5, a call made at 1.02 repeats at 1.5, without drift. With
            // period 0.1 at 1.35 it repeats at 1.35: missed repeats are not made up.
            if (timer.period >= 0) byDueTime.emplace(std::max(due + timer.period, Time::now()), timer);
            timer.owner->guarded(timer.call);
        }
        // The call may have added or cancelled entries, so no older iterator can be used.
        next = byDueTime.begin();
    }
}

}  // namespace qm
