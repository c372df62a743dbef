#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace qm {

class Renderer;

/// Lets a message show, hide or repaint renderers. They take over this component's own `enabled`.
class ChangeRendererProperties : public Component {
public:
    static void describe(Type<ChangeRendererProperties>& type);

    void changeRenderers();
    void changeRenderer(Ref<Renderer> renderer);

private:
    void onCreate() override;

    std::vector<Ref<Renderer>> renderersToChange;  // by default the one on its object
    bool changeMaterial = true;
    MaterialPtr newMaterial;
};

}  // namespace qm
