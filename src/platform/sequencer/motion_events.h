#pragma once

#include <optional>
#include <vector>

#include "platform/sequencer/key_curve.h"
#include "platform/sequencer/sequence_event.h"

// The events that move their affected object. Each starts from wherever the object is at the fire.
namespace qm {

/// What they share: the easing, and the pose that an undo goes back to.
class MotionEvent : public SequenceEvent {
public:
    enum class Ease { smooth, linear, in, out };

    static void describe(Type<MotionEvent>& type);

    void fire() override;
    void process(float elapsed) override;
    void undo() override;

protected:
    /// Puts the object at a share of the way, from 0 to 1.
    virtual void pose(Object& target, float share) = 0;

    // The local pose at the fire.
    Vec3 startPosition{0};
    Quat startRotation = NO_ROTATION;
    Vec3 startScale{1};

private:
    Ease ease = Ease::smooth;
    std::optional<KeyCurve> curve;  // in place of `ease`: the share of the way by the share of the time
};

/// Glides through the points of `path`, given in the space of the object's parent, in equal times.
class MoveObject : public MotionEvent {
public:
    static void describe(Type<MoveObject>& type);

private:
    void pose(Object& target, float share) override;

    std::vector<Vec3> path;
    float hop = 0;  // the height of an arc on top of the path
};

/// Turns to the local angles `to`, the short way round; or by the angles `by`, which may be whole turns.
class TurnObject : public MotionEvent {
public:
    static void describe(Type<TurnObject>& type);

private:
    void pose(Object& target, float share) override;

    std::optional<Quat> to;
    Vec3 by{0};
};

class ScaleObject : public MotionEvent {
public:
    static void describe(Type<ScaleObject>& type);

private:
    void pose(Object& target, float share) override;

    Vec3 to{1};
};

/// Moves and turns onto another object.
class MatchObject : public MotionEvent {
public:
    static void describe(Type<MatchObject>& type);

    void fire() override;

protected:
    Ref<Object> objectToMatch;

private:
    void pose(Object& target, float share) override;

    Vec3 sourcePosition{0};
    Quat sourceRotation = NO_ROTATION;
    float hop = 0;
};

/// Keeps the object, usually a camera's handle, looking at another.
class AimObject : public SequenceEvent {
public:
    static void describe(Type<AimObject>& type);

    void fire() override;
    void process(float elapsed) override;
    void end() override;

private:
    void onLateFrame() override;
    void aim();

    Ref<Object> target;
    Vec3 offset{0};     // from the target, along the world's axes
    float blendIn = 0;  // the seconds that it takes to come round
    Quat startRotation = NO_ROTATION;
    std::optional<float> aimingFor;
};

}  // namespace qm
