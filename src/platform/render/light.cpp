/*
 * Registers a light's fields by name, and keeps the enabled lights in Lineup::lights in the order
 * in which they were enabled, the latest at the back.
 */
#include "platform/render/light.h"

#include "platform/render/detail/lineup.h"
#include "platform/scene/type.h"

namespace qm {

void Light::describe(Type<Light>& type) {
    type.field("kind", &Light::kind)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("angle", &Light::angle)
        .field("shadows", &Light::shadows);
}

void Light::onEnable() {
    Lineup::lights.push_back(this);
}

void Light::onDisable() {
    std::erase(Lineup::lights, this);
}

}  // namespace qm
