/*
 * Creates the effect without rotation and has it destroyed after LIFETIME.
 */
#include "world/props/effect.h"

namespace qm {

void showEffect(const Prefab& effect, Vec3 position) {
    constexpr double LIFETIME = 2;
    if (effect) instantiate(effect, position, NO_ROTATION)->destroyAfter(LIFETIME);
}

}  // namespace qm
