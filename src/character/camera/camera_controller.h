#pragma once

#include "platform/scene/component.h"

namespace qm {

class MoveCamera;
class MoveCamera1stPerson;
class MoveCamera3rdPerson;
class MoveCameraCinematic;

/// The switchboard of a level's cameras.
class CameraController : public Component {
public:
    static void describe(Type<CameraController>& type);

    void rotate(Vec2 moveValue);
    void endRotation(Vec2 moveValue);
    void setTarget(Ref<Object> tf);
    void setLookHeight(float height);
    void setCamera3pDistace(float distance);

    /// What movement input is relative to.
    Quat getCameraRotation() const;
    Ref<Object> getActiveCameraTransform() const;
    void toggleActiveCamera(bool is3personActive);

    /// Hands the view to the cinematic camera, or back. With `correctposition` it starts from the player's view.
    void toggleCinematic(bool isCinematicActive, bool correctposition);
    void setCinematicTarget(Ref<Object> target);

    Ref<MoveCamera3rdPerson> camera3Person;
    Ref<MoveCamera1stPerson> camera1Person;
    Ref<MoveCameraCinematic> cameraCinematic;
    bool camera3pActive = true;
    bool camera1pActive = false;
    bool cameraCinematicActive = false;

private:
    void onStart() override;
    bool isOrbiting() const { return camera3pActive && camera3Person; }
    Ref<MoveCamera> playerCamera() const;
};

}  // namespace qm
