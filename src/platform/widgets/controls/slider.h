#pragma once

#include "platform/scene/event.h"
#include "platform/widgets/calls.h"
#include "platform/widgets/controls/hit_area.h"

namespace qm {

class Sprite;

/// A value from 0 to 1 along a horizontal track. A disabled one serves as a progress bar.
class Slider : public HitArea {
public:
    static void describe(Type<Slider>& type);

    float value() const { return share; }
    /// Clamps, and raises no notice.
    void setValue(float value);

    /// After the calls of `onChange`.
    Event<float> changed;

private:
    void onCreate() override { setValue(share); }
    void validate() const override { onChange.validate(); }
    void press(Vec2 point) override;
    void drag(Vec2 point) override;
    bool takesFocus() const override { return true; }
    bool step(Vec2 direction) override;
    bool followsDrags() const override { return true; }

    Rect track() const;
    void change(float value);

    Calls onChange;
    float share = 1;
    Ref<Sprite> fill;
    Ref<Object> knob;  // a child
    float inset = 0;   // between each end of the hit area and of the knob's travel
};

}  // namespace qm
