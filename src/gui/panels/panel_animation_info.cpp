/*
 * Runs up to three tweens on a panel's object, for position, alpha and scale. Both Animate()
 * overloads drop a repeated request by means of isVissible, and the prepare methods then set the
 * ends of the tweens in use. The plain overload goes on through start(), which picks the duration,
 * the delay and what follows the end: switching the content off after a hide, or shaking it after
 * a show. The other overload puts the caller's message in that place and leaves the chained panels
 * alone. GUI is filled by content(), so code that uses GUI has to call content() first.
 */
#include "gui/panels/panel_animation_info.h"

#include <algorithm>

#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/render/asset_codecs.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/hit_area.h"
#include "platform/widgets/tween.h"
#include "platform/widgets/widget.h"

namespace qm {
namespace {

constexpr float FAST_DURATION = 0.01f;
constexpr float SCALE_HIDE_DURATION = 0.1f;
constexpr Vec3 PARKED{-1000};
constexpr const char* SHAKE = "shake";

Vec3 offScreen(SlideAnimation side) {
    switch (side) {
        case SlideAnimation::left: return {PanelAnimationInfo::HIDE_LEFT, 0, 0};
        case SlideAnimation::right: return {PanelAnimationInfo::HIDE_RIGHT, 0, 0};
        case SlideAnimation::top: return {0, PanelAnimationInfo::HIDE_TOP, 0};
        case SlideAnimation::down: return {0, PanelAnimationInfo::HIDE_DOWN, 0};
        case SlideAnimation::none: break;
    }
    return Vec3(0);
}

/// The tween that the scene has put on the object, else a new one that waits to be played.
template <class T>
T& take(Ref<T>& tween, Object& object, Ease ease) {
    // The reference is filled on first use, so later calls skip the search. A tween found on the
    // object keeps its own ease here, as the argument reaches only an added one.
    if (!tween) tween = object.get<T>();
    if (!tween) {
        tween = object.add<T>([&](T& added) { added.ease = ease; });
        tween->setEnabled(false);
    }
    return *tween;
}

}  // namespace

void animationList::describe(Record<animationList>& record) {
    record.field("shakeTop", &animationList::shakeTop)
        .field("shakeDown", &animationList::shakeDown)
        .field("shakeLeft", &animationList::shakeLeft)
        .field("shakeRight", &animationList::shakeRight)
        .field("shakeScale", &animationList::shakeScale);
}

void PanelAnimationInfo::describe(Type<PanelAnimationInfo>& type) {
    using Self = PanelAnimationInfo;
    // start() passes the names "shakeAnimation" and "disableNotify" to the tweens, so a change of
    // either name has to be made in both places.
    type.field("SlideFrom", &Self::SlideFrom)
        .field("SlideTo", &Self::SlideTo)
        .field("startWithAnimation", &Self::startWithAnimation)
        .field("Fade", &Self::Fade)
        .field("ScaleAnimation", &Self::ScaleAnimation)
        .field("disableWhenOfScreen", &Self::disableWhenOfScreen)
        .field("SlideDuration", &Self::SlideDuration)
        .field("FadeDuration", &Self::FadeDuration)
        .field("ScaleDuration", &Self::ScaleDuration)
        .field("AnimationDelay", &Self::AnimationDelay)
        .field("useShakeAnimation", &Self::useShakeAnimation)
        .field("animations", &Self::animations)
        .field("colliderList", &Self::colliderList)
        .field("useAnimationSound", &Self::useAnimationSound)
        .field("playSoundOnlyOnShow", &Self::playSoundOnlyOnShow)
        .field("soundOnAnimationStart", &Self::soundOnAnimationStart)
        .field("additionalAnimationsToRun", &Self::additionalAnimationsToRun)
        .method("Animate", static_cast<void (Self::*)(bool, bool)>(&Self::Animate))
        .method("enableCollider", &Self::enableCollider)
        .method("playShakeAnimationOnce", &Self::playShakeNamed)
        .method("shakeAnimation", &Self::shakeAnimation)
        .method("disableNotify", &Self::disableNotify);
}

// Animate() calls each chained entry without a check, so an empty one is refused here.
void PanelAnimationInfo::validate() const {
    if (std::ranges::count(additionalAnimationsToRun, Ref<PanelAnimationInfo>()) > 0) {
        throw std::invalid_argument("additionalAnimationsToRun has an empty entry");
    }
}

void PanelAnimationInfo::onCreate() {
    // Another component's creation may have shown the panel already.
    if (isVissible) return;
    if (SlideFrom != SlideAnimation::none) {
        PositionTween& tween = take(tweenPosition, object(), Ease::out);
        // With both ends at one point the panel is held there whatever the tween's progress.
        // prepareSlide() sets the real ends later.
        tween.from = tween.to = PARKED;
        tween.resetToBeginning();
        if (disableWhenOfScreen) disableNotify();
    }
    if (Fade && !sibling<Panel>()) object().getOrAdd<Widget>()->setAlpha(0);
    if (Fade) take(tweenAlpha, object(), Ease::linear);
    if (ScaleAnimation) take(tweenScale, object(), Ease::linear);
    // Fading and scaling panels begin with their content off even when disableWhenOfScreen is
    // false; that flag decides only for a slide.
    if (Fade || ScaleAnimation) disableNotify();
    // Has to come last, because it switches on the content that the steps above switch off.
    if (startWithAnimation) Animate(true, false);
}

void PanelAnimationInfo::Animate(bool show, bool forceFastShow) {
    // The flag starts as false, so hiding a panel that was never shown does nothing. It is set
    // before the chained panels are called, so two panels that chain each other stop here on the
    // second visit.
    if (show == std::exchange(isVissible, show)) return;
    if (SlideFrom != SlideAnimation::none) positionTween(show, forceFastShow);
    if (Fade) alphaTween(show, forceFastShow);
    if (ScaleAnimation) scaleTween(show, forceFastShow);
    if (!ScaleAnimation && SlideFrom == SlideAnimation::none) Fade = true;

    for (const Ref<PanelAnimationInfo>& chained : additionalAnimationsToRun) chained->Animate(show, forceFastShow);
    // When shaking is on, the sound is left to shakeAnimation(), at the end of the motion.
    if (show && playSoundOnlyOnShow && !useShakeAnimation) playSound();
}

void PanelAnimationInfo::Animate(bool show, Ref<Object> notifyThis, const std::string& useThisMethod) {
    if (show == std::exchange(isVissible, show)) return;
    const auto play = [&](Tween& tween, float duration) {
        tween.duration = duration;
        // Takes the place of an end call left by start(), such as disableNotify.
        tween.setEndCall(notifyThis, useThisMethod);
        tween.restart();
    };

    if (SlideFrom != SlideAnimation::none) {
        play(prepareSlide(show), SlideDuration);
    } else {
        // Without a slide no tween brings the object to the origin, so it is put there at once.
        object().setLocalPosition(Vec3(0));
        if (!ScaleAnimation) Fade = true;
    }
    if (Fade) {
        Tween& fade = prepareFade(show);
        fade.delay = AnimationDelay;
        play(fade, FadeDuration);
    }
    if (ScaleAnimation) play(prepareScale(show), FadeDuration);
}

void PanelAnimationInfo::positionTween(bool show, bool forceFastShow) {
    start(prepareSlide(show), show, forceFastShow, SlideDuration);
}

void PanelAnimationInfo::alphaTween(bool show, bool forceFastShow) {
    start(prepareFade(show), show, forceFastShow, FadeDuration);
}

void PanelAnimationInfo::scaleTween(bool show, bool forceFastShow) {
    // Only a show can be forced: hiding by scale takes 0.1 seconds either way.
    start(prepareScale(show), show, show && forceFastShow, show ? ScaleDuration : SCALE_HIDE_DURATION);
}

Tween& PanelAnimationInfo::prepareSlide(bool show) {
    if (show && !content()) logWarning("PanelAnimationInfo, this._transform.GetChild(0) == null");
    if (show) activateContent();
    PositionTween& tween = take(tweenPosition, object(), Ease::out);
    tween.from = show ? offScreen(SlideFrom) : Vec3(0);
    // Without a SlideTo the panel leaves by the side it came from: SlideFrom left ends at x =
    // -2000, while adding SlideTo right ends at x = 2000.
    tween.to = show ? Vec3(0) : offScreen(SlideTo == SlideAnimation::none ? SlideFrom : SlideTo);
    return tween;
}

Tween& PanelAnimationInfo::prepareFade(bool show) {
    activateContent();
    AlphaTween& tween = take(tweenAlpha, object(), Ease::linear);
    tween.from = show ? 0 : 1;
    tween.to = show ? 1 : 0;
    return tween;
}

Tween& PanelAnimationInfo::prepareScale(bool show) {
    activateContent();
    ScaleTween& tween = take(tweenScale, object(), Ease::linear);
    tween.from = Vec3(show ? 0 : 1);
    tween.to = Vec3(show ? 1 : 0);
    // Set on each use, so an ease given to this tween in the scene does not last.
    tween.ease = show ? Ease::back : Ease::in;
    return tween;
}

void PanelAnimationInfo::start(Tween& tween, bool show, bool forceFastShow, float duration) {
    tween.duration = forceFastShow ? FAST_DURATION : duration;
    if (!show) {
        tween.delay = 0;
        if (disableWhenOfScreen) tween.setEndCall(object(), "disableNotify");
    } else {
        if (!forceFastShow) tween.delay = AnimationDelay;
        // An earlier hide may have left disableNotify here, which would switch off the content
        // that this show has just switched on.
        tween.clearEndCall();
        // When there is a slide, only its tween may start the shake. A fade of 0.3 seconds beside
        // a slide of 1 second would otherwise shake a panel that is still moving.
        const bool endsTheMotion = SlideFrom == SlideAnimation::none || &tween == tweenPosition.get();
        if (useShakeAnimation && endsTheMotion) tween.setEndCall(object(), "shakeAnimation");
    }
    addDelegate();
    tween.restart();
}

void PanelAnimationInfo::addDelegate() {
    for (const Ref<Tween>& tween : {Ref<Tween>(tweenAlpha), Ref<Tween>(tweenPosition), Ref<Tween>(tweenScale)}) {
        // Returns at the first tween that exists, in the order alpha, position, scale, so each
        // call gives the step to one tween only.
        if (tween) return tween->setEndStep(this, &PanelAnimationInfo::shakeAnimation);
    }
}

void PanelAnimationInfo::enableCollider(bool enable) {
    for (const Ref<HitArea>& collider : colliderList) collider->setEnabled(enable);
}

void PanelAnimationInfo::playShakeAnimationOnce(const ClipPtr& clip) {
    if (!clip || !content()) return;
    // The player goes on the content, while the tweens drive the panel's own object, so the two do
    // not write to the same transform.
    const Ref<Animation> player = GUI->getOrAdd<Animation>();
    player->addClip(clip, SHAKE);
    player->setDefaultClip(SHAKE);
    // Cancels the time scale: at 0.5 the clip runs at speed 2. A scale of 0 would divide by zero,
    // so it gets 1.
    player->setSpeed(SHAKE, Time::scale() > 0 ? 1 / Time::scale() : 1);
    player->play(SHAKE);
}

void PanelAnimationInfo::shakeAnimation() {
    // One end can reach this twice, as the tween's step and as its call.
    if (!useShakeAnimation || !content() || std::exchange(shakenInFrame, Time::frame()) == Time::frame()) return;
    // The order must match SlideAnimation, whose value is the index; none is 4 and picks
    // shakeScale.
    const ClipPtr* const bySide[] = {&animations.shakeLeft, &animations.shakeRight, &animations.shakeTop,
                                     &animations.shakeDown, &animations.shakeScale};
    playShakeAnimationOnce(*bySide[static_cast<int>(SlideFrom)]);
    // The end step is set for hides too. isVissible is false by then, which keeps the sound to
    // shows.
    if (isVissible) playSound();
}

void PanelAnimationInfo::disableNotify() {
    if (content()) GUI->setActive(false);
}

Ref<Object> PanelAnimationInfo::content() {
    // The search is repeated until a child exists. An object without children gives null, which
    // callers have to check.
    if (!GUI && object().childCount() > 0) GUI = object().child(0);
    return GUI;
}

void PanelAnimationInfo::activateContent() {
    if (content()) GUI->setActive(true);
}

void PanelAnimationInfo::playSound() const {
    if (useAnimationSound) audio().play(soundOnAnimationStart);
}

}  // namespace qm
