#pragma once

#include "world/sounds/animation_sound_serialized.h"

namespace qm {

class Animation;
class NPC_AI;

/// Plays a clip on a character whatever its state, and on request another one later.
class ChangeNPCAnimation : public Component {
public:
    static void describe(Type<ChangeNPCAnimation>& type);

    void changeAnimation();
    void changeBackAnimation();

private:
    void actualChangeAnimation();
    void show(const std::string& clip);

    Ref<NPC_AI> thisAI;
    bool requireNPCActive = false;
    bool requireNPCInactive = false;
    std::string newClip;
    std::string changeAfterDelayClip;
    bool crossFade = true;
    bool playSound = false;
    AnimationSoundSerialized soundToPlay;
    bool changeBack = false;
    float timeToChangeBack = 5;
    Ref<Animation> animationToChange;
};

}  // namespace qm
