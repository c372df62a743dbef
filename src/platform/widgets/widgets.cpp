#include "platform/widgets/widgets.h"

#include "platform/widgets/canvas.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/sprite_art.h"

namespace qm {
namespace {

/// Parents first, and each object as it is then: an arrangement may switch what is below it on or off.
void arrange(const Outline::Shape& canvases) {
    canvases.walk([&](const Outline::Node& node) {
        for (const Outline::Element& held : canvases.elementsOf(node)) {
            ScreenElement& element = *held.element;
            if (element.running()) element.guarded([&] { element.arrange(); });
        }
        return true;
    });
}

}  // namespace

std::vector<Ref<Canvas>> Widgets::roots() const {
    std::vector<Ref<Canvas>> tops = canvases;
    std::erase_if(tops, [](const Ref<Canvas>& canvas) {
        return !canvas || (canvas->object().parent() && canvas->object().parent()->getInParents<Canvas>());
    });
    return tops;
}

void Widgets::drawInto(DrawList& list) {
    snapshot().draw(list);
    navigation.draw(list);
}

void Widgets::select(Ref<HitArea> control, ControlScheme by) {
    lastUsed = by;
    if (control == selection) return;
    if (editing && control != Ref<HitArea>(editing)) editing->setSelected(false);
    if (const Ref<HitArea> previous = std::exchange(selection, control)) previous->select(false);
    if (control) control->select(true);
}

bool Widgets::isEditing() const {
    return static_cast<bool>(editing);
}

void Widgets::betweenScenes() {
    SpriteArt::forgetUnused();
}

void Widgets::beginFrame() {
    if (const Ref<TextInput> field = editing) field->guarded([&] { field->type(); });
    // Taken before anything acts on the screens, by whichever of the two needs it first.
    const SnapshotOnDemand screen([this] { return controls(); });
    navigation.update(screen);
    pointers.update(screen);
}

void Widgets::afterLateSteps() {
    arrange(*shape());
}

}  // namespace qm
