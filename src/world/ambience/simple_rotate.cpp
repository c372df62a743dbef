/*
 * Turns the object in each frame by its speed times the frame's length.
 */
#include "world/ambience/simple_rotate.h"

#include "platform/scene/type.h"

namespace qm {

void SimpleRotate::describe(Type<SimpleRotate>& type) {
    type.field("speed", &SimpleRotate::speed);
}

void SimpleRotate::onFrame() {
    object().rotate(speed * Time::delta());
}

}  // namespace qm
