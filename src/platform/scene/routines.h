#pragma once

#include <list>

#include "platform/scene/component.h"

namespace qm {

/// The routines that components have started.
class Routines {
public:
    enum class Moment { AfterPhysicsStep, AfterFrameSteps, EndOfFrame };

    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    bool isRunning(RoutineId id) const;

    /// Resumes, in the order of their start, those whose wait is over at this moment of the frame.
    void resumeDue(Moment moment);
    /// Frees those that have ended. Not while one of them runs.
    void sweep();

private:
    struct Started {
        RoutineId id;
        Ref<Component> owner;  // empty once it has ended
        Routine routine;
        double dueTime = 0;
        std::uint64_t waitingSinceFrame = 0;
    };

    static bool isDue(const Started& started, Moment moment);
    static void resume(Started& started);

    std::list<Started> all;
    std::uint64_t lastId = 0;
};

}  // namespace qm
