/*
 * Switches the camera between a played animation and the pose it had when the component was
 * created.
 */
#include "economy/customization/character_customization_zoom.h"

#include "platform/animation/animation.h"
#include "platform/scene/type.h"

namespace qm {

void CharacterCustomizationZoom::describe(Type<CharacterCustomizationZoom>& type) {
    type.field("_camera", &CharacterCustomizationZoom::_camera)
        .field("_animation", &CharacterCustomizationZoom::_animation);
}

void CharacterCustomizationZoom::onCreate() {
    startPosition = _camera->position();
    startRotation = _camera->rotation();
}

void CharacterCustomizationZoom::zoom(bool in) {
    // `std::exchange` stores the new state and returns the old one, so a repeated request ends
    // here without restarting the animation.
    if (std::exchange(zoomIn, in) == in) return;
    // Switched off before the pose is restored, so that the animation cannot move the camera
    // again.
    _animation->setEnabled(zoomIn);
    if (!zoomIn) return _camera->setPose(startPosition, startRotation);
    _animation->rewind();
    _animation->playDefault();
}

}  // namespace qm
