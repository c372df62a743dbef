#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Runs the scene in which the player chooses and buys dogs and accessories.
class CharacterCustomization : public Component {
public:
    // TODO(economy): only what the pad calls is declared, and does nothing yet.
    void CatModelPressed() {}
};

}  // namespace qm
