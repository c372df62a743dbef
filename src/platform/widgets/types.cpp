/*
 * Adds the widget layer's component types to the registry it is given, in three groups: what is
 * laid out and drawn, the controls, and the tweens.
 */
#include "platform/widgets/types.h"

#include "platform/scene/type.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/scroll_list.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"
#include "platform/widgets/world_text.h"

namespace qm {

void registerWidgetsTypes(TypeRegistry& types) {
    types.add<Canvas, Widget, Panel, Anchor, Grid, Sprite, TextureView, Label, WorldText>();
    types.add<HitArea, Button, Toggle, Slider, TextInput, ScrollList>();
    // Tween itself is abstract and not listed; its fields reach these through their describe
    // methods.
    types.add<PositionTween, ScaleTween, RotationTween, AlphaTween, ColorTween>();
}

}  // namespace qm
