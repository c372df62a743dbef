#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace qm {

class Renderer;
class SwapShaderController;

/// Shows a prop in a highlight material for as long as its group is switched on.
class SwapShader : public Component {
public:
    /// Which slot of which renderer gets which material.
    struct RendererMapping {
        static void describe(Record<RendererMapping>& record);

        Ref<Renderer> targetRenderer;
        MaterialPtr newMaterial;
        int materialToSwap = 0;
    };

    static void describe(Type<SwapShader>& type);

    // Below `minQualityToSwap` neither changes anything.
    void Swap();
    void Revert();

    Ref<SwapShaderController> SwapController() const { return swapController; }
    void registerController(Ref<SwapShaderController> swapContr) { swapController = swapContr; }
    /// Hands this swapper's place in its group, if it has one, to another.
    void swapInController(Ref<SwapShader> newSwapper);

private:
    bool qualityAllows() const;
    void mapGlow();

    std::vector<RendererMapping> rendererMappings;
    /// Stands in for mappings: everything drawn here and below keeps its look, and takes on this material's shine.
    MaterialPtr glow;
    int minQualityToSwap = 0;
    std::vector<std::vector<MaterialPtr>> baseMaterials;  ///< for each mapping, from before the first swap
    Ref<SwapShaderController> swapController;
};

}  // namespace qm
