/*
 * Gives each direct child with a skinned renderer the next material of the list, and keeps its
 * place in the list between calls.
 */
#include "world/npc/scripting/swap_npc_material.h"

#include "platform/scene/type.h"

namespace qm {

void SwapNPCMaterial::describe(Type<SwapNPCMaterial>& type) {
    type.field("maleMaterials", &SwapNPCMaterial::maleMaterials)
        .field("lastMaterialIndex", &SwapNPCMaterial::lastMaterialIndex)
        .method("swapMaterial", &SwapNPCMaterial::swapMaterial);
}

void SwapNPCMaterial::swapMaterial() {
    if (maleMaterials.empty()) return;
    for (const Ref<Object>& child : object().children()) {
        const Ref<SkinnedRenderer> skin = child->get<SkinnedRenderer>();
        if (!skin) continue;
        skin->setMaterial(maleMaterials.at(lastMaterialIndex));
        // With three materials and four meshes, a start at 0 deals 0, 1, 2, 0, and the next call
        // begins at 1.
        lastMaterialIndex = (lastMaterialIndex + 1) % static_cast<int>(maleMaterials.size());
    }
}

}  // namespace qm
