#pragma once

#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/audio/sound.h"

namespace qm {

class AlphaTween;
class HitArea;
class PositionTween;
class ScaleTween;
class Tween;

enum class SlideAnimation { left, right, top, down, none };

/// The clips that shake a panel's content, by the side that it came from.
struct animationList {
    static void describe(Record<animationList>& record);

    ClipPtr shakeTop = Clip::find("shake_top");
    ClipPtr shakeDown = Clip::find("shake_down");
    ClipPtr shakeLeft = Clip::find("shake_left");
    ClipPtr shakeRight = Clip::find("shake_right");
    ClipPtr shakeScale = Clip::find("shake_scale");
};

/// Shows and hides a panel by sliding, fading and scaling its object, in real time. The object's first child is the
/// content, which is what gets switched on and off. A shown panel stands at its parent's origin.
class PanelAnimationInfo : public Component {
public:
    static constexpr float HIDE_LEFT = -2000;
    static constexpr float HIDE_RIGHT = 2000;
    static constexpr float HIDE_TOP = 2000;
    static constexpr float HIDE_DOWN = -2000;

    static void describe(Type<PanelAnimationInfo>& type);

    /// Also runs the chained panels and the sound. A call that repeats the last request does nothing.
    void Animate(bool show, bool forceFastShow);
    /// Sends `useThisMethod` to `notifyThis` at the end of each tween that it starts, and leaves the content active.
    void Animate(bool show, Ref<Object> notifyThis, const std::string& useThisMethod);

    void enableCollider(bool enable);
    void playShakeAnimationOnce(const ClipPtr& clip);
    void shakeAnimation();
    void disableNotify();

    SlideAnimation SlideFrom = SlideAnimation::none;
    SlideAnimation SlideTo = SlideAnimation::none;
    bool Fade = false;
    bool ScaleAnimation = false;
    float SlideDuration = 1;
    float FadeDuration = 1;
    float ScaleDuration = 1;
    float AnimationDelay = 0;
    /// What was asked for last, not what is on screen.
    bool isVissible = false;

private:
    void onCreate() override;
    void validate() const override;

    void positionTween(bool show, bool forceFastShow);
    void alphaTween(bool show, bool forceFastShow);
    void scaleTween(bool show, bool forceFastShow);
    /// These three set a tween's ends and make it ready to start.
    Tween& prepareSlide(bool show);
    Tween& prepareFade(bool show);
    Tween& prepareScale(bool show);
    void start(Tween& tween, bool show, bool forceFastShow, float duration);
    void addDelegate();

    Ref<Object> content();
    void activateContent();
    void playSound() const;
    void playShakeNamed(const std::string& clipName) { playShakeAnimationOnce(Clip::find(clipName)); }

    bool startWithAnimation = false;
    bool disableWhenOfScreen = true;
    bool useShakeAnimation = false;
    animationList animations;
    std::vector<Ref<HitArea>> colliderList;
    bool useAnimationSound = false;
    bool playSoundOnlyOnShow = true;
    Sound soundOnAnimationStart;
    std::vector<Ref<PanelAnimationInfo>> additionalAnimationsToRun;

    Ref<Object> GUI;
    Ref<PositionTween> tweenPosition;
    Ref<AlphaTween> tweenAlpha;
    Ref<ScaleTween> tweenScale;
    std::optional<std::uint64_t> shakenInFrame;
};

}  // namespace qm
