/*
 * Passes this component's enabled flag, and if wanted a new material, on to a list of renderers. A
 * message can treat the whole list or name a single renderer, and both go through changeRenderer.
 */
#include "world/props/change_renderer_properties.h"

#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace qm {

void ChangeRendererProperties::describe(Type<ChangeRendererProperties>& type) {
    type.field("renderersToChange", &ChangeRendererProperties::renderersToChange)
        .field("changeMaterial", &ChangeRendererProperties::changeMaterial)
        .field("newMaterial", &ChangeRendererProperties::newMaterial)
        .method("changeRenderers", &ChangeRendererProperties::changeRenderers)
        .method("changeRenderer", &ChangeRendererProperties::changeRenderer);
}

void ChangeRendererProperties::onCreate() {
    // If the object has no renderer either, the list holds one empty reference, which
    // changeRenderer skips.
    if (renderersToChange.empty()) renderersToChange = {sibling<Renderer>()};
}

void ChangeRendererProperties::changeRenderers() {
    for (const Ref<Renderer>& renderer : renderersToChange) changeRenderer(renderer);
}

void ChangeRendererProperties::changeRenderer(Ref<Renderer> renderer) {
    if (!renderer) return;
    renderer->setEnabled(enabled());
    // The material is set on hidden renderers too. Without a newMaterial they keep their own, even
    // though changeMaterial is on by default.
    if (changeMaterial && newMaterial) renderer->setMaterial(newMaterial);
}

}  // namespace qm
