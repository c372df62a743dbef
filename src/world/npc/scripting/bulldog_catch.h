#pragma once

#include "platform/scene/component.h"

namespace qm {

class MovementController;

/// On a child of a character: throws the dog that the character has caught, and leaves it dazed for a second.
class bulldogCatch : public Component {
public:
    static void describe(Type<bulldogCatch>& type);

    /// Only a dog that is on its own feet can be thrown.
    void attackCat();
    void reenableMovement();

private:
    void onStart() override;

    Ref<MovementController> moveController;
    float force = 1000;
};

}  // namespace qm
