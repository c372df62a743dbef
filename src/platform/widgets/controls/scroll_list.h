#pragma once

#include "platform/scene/event.h"
#include "platform/widgets/calls.h"
#include "platform/widgets/controls/hit_area.h"

namespace qm {

/// Lines up its object's active children and scrolls them by drag, wheel, keys and pad. Put it beside a clipping
/// `Panel`. A centring list comes to rest with one child in its middle; a tap on another brings that one there.
class ScrollList : public HitArea {
public:
    static void describe(Type<ScrollList>& type);

    /// The child that is in the middle or on its way there; none without children, or when the list does not centre.
    Ref<Object> centeredChild() const;
    /// Glides to a child, or jumps. Anything that is not an active child is ignored.
    void centerOn(Ref<Object> child, bool instantly = false);
    /// Moves on by a number of children; false when it is at that end already.
    bool scrollBy(int children);
    /// Brings the child that holds `inner` to the middle; false when it is there, or the list does not centre.
    bool bringForward(const Object& inner);

    /// Raised, after the calls of `onCenter`, in the frame that another child becomes the centred one, however it
    /// came about: also for the first.
    Event<Ref<Object>> centered;

private:
    void validate() const override { onCenter.validate(); }
    void onFrame() override;
    void arrange() override;
    void press(Vec2 point) override;
    void drag(Vec2 point) override;
    void release() override;
    bool takesFocus() const override { return true; }
    void confirm() override;
    bool step(Vec2 direction) override;
    bool followsDrags() const override { return true; }

    std::vector<Ref<Object>> items() const;
    /// The way that later children lie.
    Vec2 axis() const { return vertical ? Vec2(0, -1) : Vec2(1, 0); }
    /// How many children fit between the middle and either end of the view.
    float halfView() const;
    float restingPlace(float wanted) const;

    float spacing = 200;
    bool vertical = false;
    bool centering = true;
    Calls onCenter;

    // These count children.
    float position = 0;
    float target = 0;
    float speed = 0;
    std::optional<Vec2> grip;
    Ref<Object> announced;
};

}  // namespace qm
