#pragma once

#include "platform/core/service.h"
#include "platform/scene/system.h"
#include "platform/widgets/navigation.h"
#include "platform/widgets/pointers.h"
#include "platform/widgets/snapshot.h"
#include "platform/widgets/sprite_art.h"

namespace qm {

class TextInput;

/// What the player last worked the screen with.
enum class ControlScheme {
    pointer,
    keys  ///< the keyboard or a pad
};

/// Runs the screens: gives them the input before the game sees it, lays them out, and draws them. All but the drawing
/// also works without a window. docs/screens.md is the guide.
class Widgets : public System, public Service<Widgets> {
public:
    /// The screens as they are now.
    Snapshot snapshot() const { return Snapshot(*shape()); }
    /// The controls alone, which is cheaper in every frame.
    Snapshot controls() const { return Snapshot(*shape(), Snapshot::Of::Controls); }
    void drawInto(DrawList& list);

    ControlScheme scheme() const { return lastUsed; }
    /// The control that was pressed or moved to last.
    Ref<HitArea> selected() const { return selection; }
    /// The same, but only while keys or a pad are in use.
    Ref<HitArea> focused() const { return lastUsed == ControlScheme::keys ? selection : Ref<HitArea>(); }
    void select(Ref<HitArea> control, ControlScheme by);
    /// Whether the player is typing into an input.
    bool isEditing() const;

private:
    friend class Canvas;
    friend class SpriteArt;
    friend class TextInput;

    void beginFrame() override;
    void afterLateSteps() override;
    void betweenScenes() override;

    std::vector<Ref<Canvas>> roots() const;
    std::shared_ptr<const Outline::Shape> shape() const { return outline.of(roots()); }

    std::vector<Ref<Canvas>> canvases;
    mutable Outline outline;
    Pointers pointers;
    Navigation navigation;
    ControlScheme lastUsed = ControlScheme::pointer;
    Ref<HitArea> selection;
    Ref<TextInput> editing;
    /// The sprites found by name, with their pixels while they are drawn; they end with the engine.
    std::map<std::string, SpriteArt, std::less<>> spriteArt;
};

inline Widgets& widgets() {
    return Widgets::get();
}

}  // namespace qm
