#pragma once

#include "platform/scene/component.h"

namespace qm {

/// The camera of cut-scenes, which rides on a handle that they move.
class MoveCameraCinematic : public Component {
public:
    static void describe(Type<MoveCameraCinematic>& type);

    /// Becomes a child of `target`, exactly at its pose.
    void startFollow(Ref<Object> target);
    /// Goes back under its own parent, and stays where it is.
    void endFollow();
    void activate();
    void desactivate();
    void activateAndFollow(Ref<Object> target);
    void desactivateAndEndFollow();
    void positionCinematicCamera(Vec3 position, Quat rotation);
    void positionCinematicCamera(Vec3 position, Quat rotation, Ref<Object> newParent);

    Ref<Object> followTarget;

private:
    void onCreate() override;

    Ref<Object> defaultParent;
};

}  // namespace qm
