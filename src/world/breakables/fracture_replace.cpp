/*
 * Swaps a prop for its breakable version, at the start or after a random wait, if the quality
 * level is high enough. The replacement takes over the place, name and scale, and then the colour,
 * scoring and highlight, each only where both objects have the components for it. The old object
 * is destroyed last, since these steps read from it. In multiplayer the scoring step also
 * registers the replacement with the room.
 */
#include "world/breakables/fracture_replace.h"

#include "content/quality/quality_adapters.h"
#include "content/quality/quality_controller.h"
#include "content/swap_shader.h"
#include "content/swap_shader_controller.h"
#include "flow/game_state.h"
#include "flow/scoring/points_on_collision.h"
#include "multiplayer/multiplayer_scene_initializer.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"
#include "world/breakables/change_color_fractured.h"
#include "world/breakables/custom_fracture.h"

namespace qm {

void FractureReplace::describe(Type<FractureReplace>& type) {
    type.field("fracturedObject", &FractureReplace::fracturedObject)
        .field("minimumQualityToReplace", &FractureReplace::minimumQualityToReplace)
        .field("isReplaceImmediate", &FractureReplace::isReplaceImmediate)
        .field("maxTimeToReplace", &FractureReplace::maxTimeToReplace)
        .field("collidersToDisable", &FractureReplace::collidersToDisable)
        .method("changeToFracturedObject", &FractureReplace::changeToFracturedObject);
}

void FractureReplace::onStart() {
    // This may add a null entry, which the loop over the list allows for.
    collidersToDisable.push_back(sibling<Collider>());
    colorChange = sibling<ChangeCustomColor>();
    if (QualityController::Instance()->QualityLevel() < minimumQualityToReplace) return;
    if (isReplaceImmediate) {
        changeToFracturedObject();
    } else {
        // The random share spreads the swaps of many props over time instead of making them all in
        // one frame: a draw of 0.25 with a limit of 4 waits for 1.
        invoke(&FractureReplace::changeToFracturedObject, rng().value() * maxTimeToReplace);
    }
}

void FractureReplace::changeToFracturedObject() {
    // The method can also be called by name before the timer fires; the later call then finds the
    // object doomed and makes no second replacement.
    if (!fracturedObject || doomed()) return;
    for (const Ref<Collider>& collider : collidersToDisable) {
        // Switched off before the replacement appears in the same place, so that the two do not
        // collide.
        if (collider) collider->setEnabled(false);
    }
    Object& replacement = *instantiate(fracturedObject, object().position(), object().rotation(), object().parent());
    replacement.setName(object().name());
    // The scale is not among the arguments above and has to be carried over separately.
    replacement.setLocalScale(object().localScale());

    passColorTo(replacement);
    passScoringTo(replacement);
    passHighlightTo(replacement);
    object().destroy();
}

void FractureReplace::passColorTo(Object& replacement) const {
    const Ref<ChangeColorFractured> colors = replacement.get<ChangeColorFractured>();
    if (!colorChange || !colors) return;
    // Colour has a quality limit of its own, so a prop can be replaced and still keep the
    // replacement's default material.
    if (QualityController::Instance()->QualityLevel() < colorChange->minimumQualityToChange) return;
    if (colors->changeOutsideColor) colors->changeColorOutside(colorChange->newMaterial);
    if (colors->changeInsideColor) colors->changeColorInside(colorChange->newMaterial);
}

void FractureReplace::passScoringTo(Object& replacement) {
    const Ref<PointsOnCollision> ptsCollision = sibling<PointsOnCollision>();
    const Ref<PointsOnCollision> heir = replacement.get<PointsOnCollision>();
    if (!ptsCollision || !heir) return;
    // Copied before the registration below, so that the room receives an heir that already has its
    // values.
    heir->copyValues(*ptsCollision);

    const Ref<MultiplayerSceneInitializer> room = MultiplayerSceneInitializer::Instance();
    // The exchange stands last in the condition, so the flag is set only when a registration
    // really follows.
    if (!GameState::MultiplayerMode() || !room || std::exchange(fractureRegistered, true)) return;
    room->registerNewFracturePoints(*heir, *this, object().localScale(), object().rotation(), replacement.parent(),
                                    replacement.get<customFracture>(), colorChange);
}

void FractureReplace::passHighlightTo(Object& replacement) const {
    const Ref<SwapShader> own = sibling<SwapShader>();
    const Ref<SwapShader> heir = replacement.get<SwapShader>();
    if (!own || !heir) return;
    const Ref<SwapShaderController> group = own->SwapController();
    heir->registerController(group);
    if (!group) return;
    group->swapSwapShaders(own, heir);
    // A group that has already swapped did so without the heir, which must catch up here to match
    // the others.
    if (group->Swapped()) heir->Swap();
}

}  // namespace qm
