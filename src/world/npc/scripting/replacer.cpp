#include "world/npc/scripting/replacer.h"

#include "platform/animation/animation.h"
#include "platform/scene/type.h"
#include "world/npc/npc_ai.h"

namespace qm {

void Replacer::describe(Type<Replacer>& type) {
    // The character must find its new clips when it enters its first state.
    type.stepOrder(-1)
        .field("highPolyObject", &Replacer::highPolyObject)
        .field("objToReplace", &Replacer::objToReplace)
        .field("rend", &Replacer::rend)
        .method("replace", &Replacer::replace);
}

void Replacer::onStart() {
    ai = sibling<NPC_AI>();
    if (rend) mats = rend->materials();
    replace();
}

void Replacer::replace() {
    if (!objToReplace) return;
    objToReplace->destroy();
    const Ref<Object> detailed =
        instantiate(highPolyObject, objToReplace->position(), objToReplace->rotation(), object());
    if (ai) ai->animation_ = detailed->get<Animation>();
    if (const auto skin = detailed->getInChildren<SkinnedRenderer>(); skin && !mats.empty()) skin->setMaterials(mats);
    detailed->setLocalScale(objToReplace->localScale());
}

}  // namespace qm
