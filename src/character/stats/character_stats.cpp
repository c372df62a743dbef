/*
 * Gives field names to the parts and numbers of a dog model, and when the component is created
 * fills in the one reference that has a fallback.
 */
#include "character/stats/character_stats.h"

#include "character/stats/attack_stats.h"
#include "character/stats/walking_stats.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace qm {

void CharacterStats::describe(Type<CharacterStats>& type) {
    type.field("walkStats", &CharacterStats::walkStats)
        .field("attackStats", &CharacterStats::attackStats)
        .field("lookatHeight", &CharacterStats::lookatHeight)
        .field("cameraDistance", &CharacterStats::cameraDistance)
        .field("followTransform", &CharacterStats::followTransform)
        .field("characterRenderer", &CharacterStats::characterRenderer)
        .field("collarGrip", &CharacterStats::collarGrip)
        .field("hatGrip", &CharacterStats::hatGrip)
        .field("glassesGrip", &CharacterStats::glassesGrip)
        .field("shoesFrontLeft", &CharacterStats::shoesFrontLeft)
        .field("shoesFrontRight", &CharacterStats::shoesFrontRight)
        .field("shoesBackLeft", &CharacterStats::shoesBackLeft)
        .field("shoesBackRight", &CharacterStats::shoesBackRight);
}

void CharacterStats::onCreate() {
    // An authored target is kept. The other references get no default here and stay null when
    // unset, so a reader must allow for a model without, say, a hatGrip.
    if (!followTransform) followTransform = object();
}

}  // namespace qm
