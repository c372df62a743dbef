/*
 * Puts highlight materials on renderers and restores the earlier ones. Swap works from a list of
 * mappings, which mapGlow builds from the glow material if none were given, and saves each
 * target's materials before it changes the first slot. Revert writes those saved lists back by
 * index, so mappings and saved lists must stay in the same order.
 */
#include "content/swap_shader.h"

#include "content/quality/quality_controller.h"
#include "content/swap_shader_controller.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

MaterialPtr withShine(const MaterialPtr& base, const MaterialPtr& glow) {
    // Sharing one material lets plain props be drawn together.
    if (!base || base == Material::standard()) return glow;
    // Works on a copy, because other renderers may share the base material and must not start to
    // glow.
    auto shining = std::make_shared<Material>(*base);
    shining->emission = glow->emission;
    shining->rim = glow->rim;
    shining->pulse = glow->pulse;
    return shining;
}

}  // namespace

void SwapShader::RendererMapping::describe(Record<RendererMapping>& record) {
    record.field("targetRenderer", &RendererMapping::targetRenderer)
        .field("newMaterial", &RendererMapping::newMaterial)
        .field("materialToSwap", &RendererMapping::materialToSwap);
}

void SwapShader::describe(Type<SwapShader>& type) {
    type.field("rendererMappings", &SwapShader::rendererMappings)
        .field("glow", &SwapShader::glow)
        .field("minQualityToSwap", &SwapShader::minQualityToSwap)
        .method("Swap", &SwapShader::Swap)
        .method("Revert", &SwapShader::Revert);
}

void SwapShader::mapGlow() {
    for (const Ref<Renderer>& renderer : object().getAllInChildren<Renderer>()) {
        for (int slot = 0; slot < std::ssize(renderer->materials()); ++slot) {
            const MaterialPtr& base = renderer->materials()[slot];
            // An unlit material gets no mapping, while an empty slot gets the glow itself.
            if (!base || !base->unlit) rendererMappings.push_back({renderer, withShine(base, glow), slot});
        }
    }
}

void SwapShader::Swap() {
    if (!qualityAllows()) return;
    // Given mappings take precedence over the glow, and the ones built here are reused by later
    // swaps.
    if (glow && rendererMappings.empty()) mapGlow();
    // Saved once, and for all mappings before any slot changes. If two mappings share a renderer,
    // saving inside the loop below would store the first highlight as part of the second's
    // original look. A missing renderer still gets an empty entry to keep the indexes aligned.
    if (baseMaterials.empty()) {
        for (const RendererMapping& mapping : rendererMappings) {
            baseMaterials.push_back(mapping.targetRenderer ? mapping.targetRenderer->materials()
                                                           : std::vector<MaterialPtr>());
        }
    }
    for (const auto& [renderer, material, slot] : rendererMappings) {
        // The cast also rejects a negative slot.
        if (!renderer || std::size_t(slot) >= renderer->materials().size()) continue;
        std::vector<MaterialPtr> materials = renderer->materials();
        materials[slot] = material;
        renderer->setMaterials(std::move(materials));
    }
}

void SwapShader::Revert() {
    if (!qualityAllows()) return;
    // Does nothing before the first swap, as no lists are saved yet.
    for (std::size_t index = 0; index < baseMaterials.size(); ++index) {
        if (const Ref<Renderer> renderer = rendererMappings[index].targetRenderer) {
            renderer->setMaterials(baseMaterials[index]);
        }
    }
}

void SwapShader::swapInController(Ref<SwapShader> newSwapper) {
    if (swapController) swapController->swapSwapShaders(this, newSwapper);
}

bool SwapShader::qualityAllows() const {
    return QualityController::Instance()->QualityLevel() >= minQualityToSwap;
}

}  // namespace qm
