/*
 * Adds Gestures and Joystick to the registry that the caller passes in.
 */
#include "platform/input/types.h"

#include "platform/input/gestures.h"
#include "platform/input/joystick.h"
#include "platform/scene/type.h"

namespace qm {

void registerInputTypes(TypeRegistry& types) {
    types.add<Gestures, Joystick>();
}

}  // namespace qm
