#pragma once

#include <vector>

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace qm {

class MoveCamera3rdPerson;
class Renderer;

/// Lets the player see the dog through whatever stands between it and the chase camera, such as a plant or a person:
/// those are partly left out of the picture while they are in the way. What the camera does not stop at, and so may
/// come into, is left out whole while the camera is in it.
class ClearSight : public Component {
public:
    static void describe(Type<ClearSight>& type);

    /// What is seen through now, or on its way there or back.
    std::vector<Ref<Renderer>> seenThrough() const;

private:
    struct Faded {
        Ref<Renderer> renderer;
        bool inTheWay = false;
        bool around = false;  // the camera is inside it, or nearly: it is left out whole
    };

    void onLateFrame() override;
    void onDisable() override;
    bool films() const;
    /// Marks what is in the way of a look from the eye to a point.
    void lookAt(Vec3 eye, Vec3 point);
    /// Leaves out whatever the camera has come into, such as a piece of a vase that flies past.
    void hideAround(Vec3 eye);
    Faded& entryFor(Renderer& renderer);
    /// Lets the eye see past the dog when it has come so close that it would show the dog's inside.
    void fadeDog(float seeThroughDog);

    Ref<MoveCamera3rdPerson> orbit;
    LayerMask mask;           // what may be seen through; the first thing in the way that is drawn by no model of
                              // its own, such as a wall, ends the look
    float seeThrough = 0.8f;  // how far what is behind shows through a faded thing
    float fadeTime = 0.15f;   // to fade; the way back takes twice as long

    std::vector<Faded> faded;
    bool dogFaded = false;
};

}  // namespace qm
