/*
 * Enters the animation component in the type registry that the caller passes.
 */
#include "platform/animation/types.h"

#include "platform/animation/animation.h"
#include "platform/scene/type.h"

namespace qm {

void registerAnimationTypes(TypeRegistry& types) {
    types.add<Animation>();
}

}  // namespace qm
