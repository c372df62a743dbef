/*
 * Plays eyelid clips: CameraEyes passes each call on to its eyelids in list order, and each
 * EyeWink plays its own clip.
 */
#include "world/npc/camera_eyes.h"

#include "platform/animation/animation.h"
#include "platform/scene/type.h"

namespace qm {

void EyeWink::describe(Type<EyeWink>& type) {
    type.field("open", &EyeWink::open)
        .field("close", &EyeWink::close)
        .method("openEyes", &EyeWink::openEyes)
        .method("closeEyes", &EyeWink::closeEyes);
}

void EyeWink::openEyes() {
    // Needs an Animation on the same object.
    sibling<Animation>()->play(open);
}

void EyeWink::closeEyes() {
    sibling<Animation>()->play(close);
}

void CameraEyes::describe(Type<CameraEyes>& type) {
    type.field("eyes", &CameraEyes::eyes)
        .method("openEyes", &CameraEyes::openEyes)
        .method("closeEyes", &CameraEyes::closeEyes);
}

void CameraEyes::openEyes() {
    // Entries must not be null; an empty list does nothing.
    for (const Ref<EyeWink>& eye : eyes) eye->openEyes();
}

void CameraEyes::closeEyes() {
    for (const Ref<EyeWink>& eye : eyes) eye->closeEyes();
}

}  // namespace qm
