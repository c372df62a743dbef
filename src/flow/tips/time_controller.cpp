/*
 * Moves the time scale between 1 and 0.1, a little each frame.
 */
#include "flow/tips/time_controller.h"

#include "platform/scene/time.h"
#include "platform/scene/type.h"

namespace qm {

void TimeController::describe(Type<TimeController>& type) {
    type.method("slowMoFreezeTime", &TimeController::slowMoFreezeTime)
        .method("slowMoUnFreezeTime", &TimeController::slowMoUnFreezeTime);
}

Routine TimeController::slowMo(bool FreezeTime) {
    const float duration = FreezeTime ? SLOW_MO_DURATION_FREEZE : SLOW_MO_DURATION_UNFREEZE;
    const float from = FreezeTime ? 1 : MIN_TIME_SCALE;
    const float to = FreezeTime ? MIN_TIME_SCALE : 1;
    // Measured in real time, since scaled time would stretch the easing as it slows. Halfway into
    // a freeze, at 0.375 s, the scale is 0.55.
    startTime = Time::real();
    while (!Time::reached(Time::real(), startTime + duration)) {
        Time::setScale(lerp(from, to, static_cast<float>(Time::real() - startTime) / duration));
        co_await nextFrame();
    }
    // The loop ends short of the target, so it is set exactly here.
    Time::setScale(to);
}

}  // namespace qm
