#pragma once

#include "platform/scene/component.h"

namespace qm {

class Animation;

/// Brings the shop's camera close to the dog's collar, and back.
class CharacterCustomizationZoom : public Component {
public:
    static void describe(Type<CharacterCustomizationZoom>& type);

    void zoom(bool in);

private:
    void onCreate() override;

    Ref<Object> _camera;
    Ref<Animation> _animation;
    Vec3 startPosition{0};
    Quat startRotation = NO_ROTATION;
    bool zoomIn = false;
};

}  // namespace qm
