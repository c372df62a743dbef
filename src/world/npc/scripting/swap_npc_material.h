#pragma once

#include "platform/render/renderer.h"

namespace qm {

/// Deals a list of materials out, in turn, to the skinned meshes that are its children.
class SwapNPCMaterial : public Component {
public:
    static void describe(Type<SwapNPCMaterial>& type);

    void swapMaterial();

private:
    std::vector<MaterialPtr> maleMaterials;
    int lastMaterialIndex = 0;
};

}  // namespace qm
