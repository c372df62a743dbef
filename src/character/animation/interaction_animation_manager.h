#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

class AnimationManager;
class InteractionAnimations;

/// Plays a dog model's clips for cut-scenes and menus, on top of its `AnimationManager`.
class InteractionAnimationManager : public Component {
public:
    static void describe(Type<InteractionAnimationManager>& type);

    /// Keeps the idle cycle from cutting in.
    void startInteraction();
    void playMoveAnimation(float speed, float maxSpeed);
    /// With the dog's own top speed.
    void playMoveAnimation(float speed);

    // Scratching and eating come in three pieces. The first two return the time until the next is due.

    float playScratchStartAnimation(float defaultCrossfadeTime, float totalTime);
    float playScratchAnimation(bool crossFade, float duration);
    void playScratchEndAnimation(bool crossFade, float defaultCrossFadeTime);
    float playEatStartAnimation(float defaultCrossfadeTime, float totalTime);
    float playEatAnimation(bool crossFade, float duration);
    void playEatEndAnimation(bool crossFade, float defaultCrossFadeTime);

    void playStartAnimation();
    void playSleepAnimation();
    void playHitAnimation();
    /// Any other clip of the model.
    void playClip(const std::string& clip);
    /// One of the focus clips, and then the menu idle.
    void playFocusAnimation(float baseTime);
    void playMenuIdleAnimation();
    void backToIdle();

    void endAllInvokes();
    void endAllAnimations();
    Ref<AnimationManager> getAnimationManager() const { return animationManager; }

    Ref<InteractionAnimations> interaction;

private:
    struct Action;

    void onCreate() override;
    Action scratching() const;
    Action eating() const;
    float playOpening(const Action& action, float defaultCrossfadeTime);
    float playLoop(const Action& action, bool crossFade, float duration);
    void playClosing(const Action& action, bool crossFade, float crossFadeTime);
    bool has(const std::string& clip) const;
    void fadeTo(const std::string& clip, float seconds);

    Ref<AnimationManager> animationManager;
};

}  // namespace qm
