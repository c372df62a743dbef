#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace qm {

class FracturedModel;
class Renderer;

/// Recolours a breakable prop together with its chunks. A null material changes nothing.
class ChangeColorFractured : public Component {
public:
    static void describe(Type<ChangeColorFractured>& type);

    void changeColorOutside(const MaterialPtr& mat);
    /// The faces of the cuts.
    void changeColorInside(const MaterialPtr& mat);

    // Which of the two a prop's own colour is meant for.
    bool changeOutsideColor = true;
    bool changeInsideColor = false;

private:
    void onCreate() override;
    const std::vector<Ref<Renderer>>& chunkRenderers();

    Ref<FracturedModel> fObj;
    Ref<Renderer> mainRenderer;
    std::vector<Ref<Renderer>> renderers;  // by default those of the model's chunks
};

}  // namespace qm
