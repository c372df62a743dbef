#pragma once

#include <functional>

#include "platform/widgets/calls.h"

namespace qm {

enum class Ease {
    linear,
    in,
    out,
    inOut,
    back  ///< overshoots its end a little and settles
};
enum class TweenStyle { once, loop, pingPong };

/// Changes something of its object over real time, so also during a pause. It runs while it is enabled, and disables
/// itself at its end; in data, one that waits for code says `enabled: false`.
class Tween : public Component {
public:
    static void describe(Type<Tween>& type);

    /// Runs on from where it is, and shows that state at once. From the beginning it waits out `delay` first.
    void playForward();
    /// Rewinds and shows the first state; whether it runs stays as it is.
    void resetToBeginning();
    /// Both of the above.
    void restart();

    /// Has a described method of `receiver` called at each end, in place of any other.
    void setEndCall(Ref<Object> receiver, std::string method) { onEnd.set(receiver, std::move(method)); }
    void clearEndCall() { onEnd.clear(); }
    /// The same for code, before the end call: `tween.setEndStep(this, &Hud::fadeOut)`. It lapses with its owner.
    template <class T>
    void setEndStep(T* owner, void (T::*method)()) {
        endStep = owner->whileAlive([owner, method] { (owner->*method)(); });
    }
    void clearEndStep() { endStep = nullptr; }

    float duration = 1;
    float delay = 0;
    Ease ease = Ease::linear;
    TweenStyle style = TweenStyle::once;

private:
    /// Shows the state that is `share` of the way along; a little more than 1 when it overshoots.
    virtual void apply(float share) = 0;
    void onFrame() override;
    void validate() const override { onEnd.validate(); }
    void show();

    Calls onEnd;
    std::function<void()> endStep;
    double elapsed = 0;
};

/// A tween between two values.
template <class V>
class TweenBetween : public Tween {
public:
    /// Starts afresh with these settings.
    void play(V first, V last, float seconds, float wait = 0) {
        from = first;
        to = last;
        duration = seconds;
        delay = wait;
        restart();
    }

    V from;
    V to;

protected:
    explicit TweenBetween(V rest) : from(rest), to(rest) {}
};

class PositionTween : public TweenBetween<Vec3> {
public:
    PositionTween() : TweenBetween(Vec3(0)) {}
    static void describe(Type<PositionTween>& type);

private:
    void apply(float share) override;
};

class ScaleTween : public TweenBetween<Vec3> {
public:
    ScaleTween() : TweenBetween(Vec3(1)) {}
    static void describe(Type<ScaleTween>& type);

private:
    void apply(float share) override;
};

/// Turns its object in the plane of the screen: degrees, anticlockwise.
class RotationTween : public TweenBetween<float> {
public:
    RotationTween() : TweenBetween(0) {}
    static void describe(Type<RotationTween>& type);

private:
    void apply(float share) override;
};

/// Fades the widget on its object, which it adds when there is none, and with it all below.
class AlphaTween : public TweenBetween<float> {
public:
    AlphaTween() : TweenBetween(1) {}
    static void describe(Type<AlphaTween>& type);

private:
    void apply(float share) override;
};

/// Tints the widget on its object.
class ColorTween : public TweenBetween<Color> {
public:
    ColorTween() : TweenBetween(Color::white()) {}
    static void describe(Type<ColorTween>& type);

private:
    void apply(float share) override;
};

}  // namespace qm
