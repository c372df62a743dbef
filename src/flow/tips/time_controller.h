#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Eases the whole game into slow motion and out of it, in real time.
class TimeController : public Component {
public:
    static constexpr float SLOW_MO_DURATION_FREEZE = 0.75f;
    static constexpr float SLOW_MO_DURATION_UNFREEZE = 0.5f;
    static constexpr float MIN_TIME_SCALE = 0.1f;

    static void describe(Type<TimeController>& type);

    void slowMoFreezeTime() { startRoutine(slowMo(true)); }
    void slowMoUnFreezeTime() { startRoutine(slowMo(false)); }

private:
    Routine slowMo(bool FreezeTime);

    double startTime = 0;
};

}  // namespace qm
