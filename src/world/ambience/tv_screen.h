#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "world/sounds/animation_sound_serialized.h"

namespace qm {

/// A screen that flips between the tiles of a picture sheet, two wide and four high, until it is broken. The first row
/// holds the test card and the cracked screen, and the other three the programme.
class TVScreen : public Component {
public:
    static void describe(Type<TVScreen>& type);

    void changeSpriteSource();
    void destroyTV();

private:
    void onStart() override;

    float changeScreenRepeatRate = 0;
    float changeProbability = 1;
    AnimationSoundSerialized tvSound;
    MaterialPtr _material;
};

}  // namespace qm
