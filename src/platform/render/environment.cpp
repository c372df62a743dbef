/*
 * Copies the values that are set into the shared atmosphere when the component is enabled.
 */
#include "platform/render/environment.h"

#include "platform/render/graphics.h"
#include "platform/scene/type.h"

namespace qm {

void Environment::describe(Type<Environment>& type) {
    type.field("sky", &Environment::sky).field("ambient", &Environment::ambient).field("fog", &Environment::fog);
}

void Environment::onEnable() {
    Atmosphere& air = graphics().atmosphere;
    if (sky) air.sky = sky;
    if (ambient) air.ambient = *ambient;
    // Read after the sky is assigned, so a new sky's horizon counts; without any sky the fog keeps
    // its colour.
    if (fog) air.fog = {true, air.sky ? air.sky->sky.horizon : air.fog.color, fog->x, fog->y};
}

}  // namespace qm
