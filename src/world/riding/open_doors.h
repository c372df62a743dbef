#pragma once

#include "world/sounds/animation_sound_serialized.h"

namespace qm {

class Animation;

/// Doors that scripts open and close. Each animation has one clip, which opens it.
class OpenDoors : public Component {
public:
    static void describe(Type<OpenDoors>& type);

    void open();
    void close();

private:
    std::vector<Ref<Animation>> animations;
    AnimationSoundSerialized soundOpen;
    AnimationSoundSerialized soundClose;
};

}  // namespace qm
