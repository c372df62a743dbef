/*
 * Drives the tweens: a frame adds real time to `elapsed`, show() turns that into a share of the
 * way by delay, style and ease, and the concrete tween's apply() writes the value to its object. A
 * tween that runs once ends by applying its final value, disabling itself and then telling its
 * listeners.
 */
#include "platform/widgets/tween.h"

#include <cmath>

#include "platform/scene/type.h"
#include "platform/widgets/widget.h"

namespace qm {
namespace {

float eased(Ease ease, float t) {
    constexpr float OVERSHOOT = 1.4f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::in: return t * t;
        case Ease::out: return 1 - left * left * left;
        case Ease::inOut: return t * t * (3 - 2 * t);
        // Passes the end and comes back: t = 0.5 already gives 1.05, t = 1 gives 1.
        case Ease::back: return 1 - left * left * ((OVERSHOOT + 1) * left - OVERSHOOT);
        case Ease::linear: break;
    }
    return t;
}

template <class T>
void describeEnds(Type<T>& type) {
    type.field("to", &T::to).field("from", &T::from).template inherit<Tween>();
}

}  // namespace

void Tween::describe(Type<Tween>& type) {
    type.field("duration", &Tween::duration)
        .field("delay", &Tween::delay)
        .field("ease", &Tween::ease)
        .field("style", &Tween::style)
        .field("onEnd", &Tween::onEnd)
        .method("restart", &Tween::restart);
}

void Tween::playForward() {
    setEnabled(true);
    show();
}

void Tween::resetToBeginning() {
    elapsed = 0;
    show();
}

void Tween::restart() {
    // Rewound first, because playForward shows the current state at once and would flash the old
    // one.
    elapsed = 0;
    playForward();
}

void Tween::onFrame() {
    elapsed += Time::realDelta();
    // Frame times are floats, and their sum may fall a hair short of a whole duration.
    constexpr double SLACK = 1e-5;
    // Loops and ping-pongs return here on every frame and so do not reach the end calls.
    if (style != TweenStyle::once || elapsed + SLACK < delay + duration) return show();

    apply(1);
    // Comes before the end calls, so that one which restarts this tween leaves it enabled.
    setEnabled(false);
    // Copies, since the end step may set this tween up anew.
    const Calls calls = onEnd;
    if (const auto step = endStep) step();
    calls.run();
}

void Tween::show() {
    const double running = std::max(0.0, elapsed - delay);
    // A duration of 0 would divide by zero; it jumps from 0 to 1 as soon as the delay is over.
    double laps = duration > 0 ? running / duration : running > 0;
    if (style == TweenStyle::loop) laps = std::fmod(laps, 1);
    // Folds each second lap back: 0.25 stays, 1.25 becomes 0.75.
    if (style == TweenStyle::pingPong) laps = 1 - std::abs(1 - std::fmod(laps, 2));
    // Clamped before easing, not after, or the overshoot of Ease::back would be lost.
    apply(eased(ease, clamp01(static_cast<float>(laps))));
}

void PositionTween::describe(Type<PositionTween>& type) {
    describeEnds(type);
}

// A share above 1 goes past `to`: from 0 to 100, 1.05 gives 105.
void PositionTween::apply(float share) {
    object().setLocalPosition(glm::mix(from, to, share));
}

void ScaleTween::describe(Type<ScaleTween>& type) {
    describeEnds(type);
}

void ScaleTween::apply(float share) {
    object().setLocalScale(glm::mix(from, to, share));
}

void RotationTween::describe(Type<RotationTween>& type) {
    describeEnds(type);
}

void RotationTween::apply(float share) {
    // Sets the angles about x and y to 0 along with the turn.
    object().setLocalEulerAngles({0, 0, glm::mix(from, to, share)});
}

void AlphaTween::describe(Type<AlphaTween>& type) {
    describeEnds(type);
}

void AlphaTween::apply(float share) {
    object().getOrAdd<Widget>()->setAlpha(lerp(from, to, share));
}

void ColorTween::describe(Type<ColorTween>& type) {
    describeEnds(type);
}

void ColorTween::apply(float share) {
    object().getOrAdd<Widget>()->setColor(lerp(from, to, share));
}

}  // namespace qm
