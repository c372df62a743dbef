#pragma once

#include <map>
#include <optional>

#include "platform/scene/component.h"

namespace qm {

/// The components' timed calls.
class Timers {
public:
    /// A negative period means once.
    void add(Component& owner, MethodKey method, std::function<void()> call, double delay, double period);
    /// Without a method, these mean all of the owner's calls.
    void cancel(const Component& owner, std::optional<MethodKey> method);
    bool has(const Component& owner, std::optional<MethodKey> method) const;

    /// Makes the calls that are due, earliest first; never one that was scheduled or made in this frame.
    void runDue();

private:
    struct Timer {
        Ref<Component> owner;
        MethodKey method;
        std::function<void()> call;
        double period;
        std::uint64_t scheduledInFrame;

        bool matches(const Component& component, std::optional<MethodKey> key) const {
            return owner.get() == &component && (!key || *key == method);
        }
    };

    std::multimap<double, Timer> byDueTime;
};

}  // namespace qm
