/*
 * Puts a new material on a prop's chunks, either over the outside or on the cut faces; the outside
 * change also covers the prop's main renderer. Both go through one list of chunk renderers, which
 * is filled from the fractured model on first use if none were set.
 */
#include "world/breakables/change_color_fractured.h"

#include "platform/fracture/fractured_model.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace qm {

void ChangeColorFractured::describe(Type<ChangeColorFractured>& type) {
    type.field("mainRenderer", &ChangeColorFractured::mainRenderer)
        .field("changeOutsideColor", &ChangeColorFractured::changeOutsideColor)
        .field("changeInsideColor", &ChangeColorFractured::changeInsideColor)
        .field("renderers", &ChangeColorFractured::renderers);
}

void ChangeColorFractured::onCreate() {
    fObj = sibling<FracturedModel>();
}

const std::vector<Ref<Renderer>>& ChangeColorFractured::chunkRenderers() {
    if (renderers.empty() && fObj) {
        for (const Ref<Object>& chunk : fObj->chunks()) renderers.push_back(chunk->get<Renderer>());
    }
    // A chunk without a renderer adds a null entry above, and the callers use the entries
    // unchecked.
    std::erase(renderers, Ref<Renderer>());
    return renderers;
}

void ChangeColorFractured::changeColorOutside(const MaterialPtr& mat) {
    if (!mat) return;
    if (mainRenderer) mainRenderer->setMaterial(mat);
    for (const Ref<Renderer>& renderer : chunkRenderers()) renderer->setMaterial(mat);
}

void ChangeColorFractured::changeColorInside(const MaterialPtr& mat) {
    if (!mat) return;
    if (fObj) fObj->splitMaterial = mat;
    for (const Ref<Renderer>& renderer : chunkRenderers()) {
        std::vector<MaterialPtr> slots = renderer->materials();
        // With several slots the last one is the cut face: {wood, inner} becomes {wood, mat}. A
        // renderer with a single slot takes the material over its whole surface, and an empty last
        // slot stays empty.
        if (slots.size() <= 1) {
            slots = {mat};
        } else if (slots.back()) {
            slots.back() = mat;
        }
        renderer->setMaterials(std::move(slots));
    }
}

}  // namespace qm
