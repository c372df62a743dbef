/*
 * Puts a detailed model in the place of a rough one and hands over what the rough one had:
 * position, rotation, scale, materials and running clips. The character's AI is pointed at the new
 * Animation, so that it goes on driving the model that is seen.
 */
#include "world/npc/scripting/replacer.h"

#include <utility>

#include "character/animation/footsteps.h"
#include "platform/animation/animation.h"
#include "platform/scene/type.h"
#include "world/npc/npc_ai.h"

namespace qm {

namespace {

/// The character may have entered its first state with the rough model.
void carryOn(const Animation& from, Animation& to) {
    for (const std::string& clip : from.clipNames()) {
        to.setSpeed(clip, from.speed(clip));
        if (from.isPlaying(clip)) to.play(clip);
    }
}

}  // namespace

void Replacer::describe(Type<Replacer>& type) {
    type.field("highPolyObject", &Replacer::highPolyObject)
        .field("ftstp", &Replacer::ftstp)
        .field("cashedFTSTP", &Replacer::cashedFTSTP)
        .field("objToReplace", &Replacer::objToReplace)
        .field("rend", &Replacer::rend)
        .method("replace", &Replacer::replace);
}

void Replacer::onStart() {
    ai = sibling<NPC_AI>();
    // Read before replace() dooms the rough model.
    if (rend) mats = rend->materials();
    replace();
}

void Replacer::replace() {
    if (!objToReplace) return;
    // The object lasts until the frame ends, so its place, scale and clips can still be read
    // below.
    objToReplace->destroy();
    const Ref<Object> detailed =
        instantiate(highPolyObject, objToReplace->position(), objToReplace->rotation(), object());
    if (ai) {
        const Ref<Animation> cachedAnimation = std::exchange(ai->animation_, detailed->get<Animation>());
        if (cachedAnimation && ai->animation_) carryOn(*cachedAnimation, *ai->animation_);
    }
    // Without remembered materials, the prefab keeps its own.
    if (const auto skin = detailed->getInChildren<SkinnedRenderer>(); skin && !mats.empty()) skin->setMaterials(mats);
    // Set separately, since instantiate() is given only a position and a rotation.
    detailed->setLocalScale(objToReplace->localScale());
}

}  // namespace qm
