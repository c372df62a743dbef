#pragma once

#include "platform/scene/component.h"

namespace qm {

class AttackStats;
class Renderer;
class WalkingStats;

/// The index of a dog model: its numbers, how the camera frames it, its coat, and where accessories go.
class CharacterStats : public Component {
public:
    static void describe(Type<CharacterStats>& type);

    Ref<WalkingStats> walkStats;
    Ref<AttackStats> attackStats;
    float lookatHeight = 0.2f;    ///< above `followTransform`
    float cameraDistance = 0;     ///< 0 keeps the camera's own
    Ref<Object> followTransform;  ///< what the camera follows, by default this object
    Ref<Renderer> characterRenderer;

    Ref<Object> collarGrip;
    Ref<Object> hatGrip;
    Ref<Object> glassesGrip;
    Ref<Object> shoesFrontLeft;
    Ref<Object> shoesFrontRight;
    Ref<Object> shoesBackLeft;
    Ref<Object> shoesBackRight;

private:
    void onCreate() override;
};

}  // namespace qm
