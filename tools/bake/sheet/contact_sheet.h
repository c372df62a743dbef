#pragma once

#include <string>
#include <vector>

#include "platform/render/picture.h"

namespace qm {

/// What to show on a contact sheet.
struct SheetOptions {
    /// Models, prefabs or scenes. A `*` at the end stands for every model and prefab that starts so, and "model:" in
    /// front picks the model where a prefab has the same name. "NAME@MATERIAL" repaints a model's first slot.
    std::vector<std::string> names;
    /// With clips, each gets a row of frames.
    std::vector<std::string> clips;
    /// The camera's yaw and pitch, in place of the usual ones.
    std::vector<float> view;
    /// Pairs of points, x y z each: a place for the camera and what it looks at. Each gives one picture.
    std::vector<float> cameras;
    bool night = false;
    int quality = 2;
};

/// Draws the baked assets with the game's own renderer, without running any game code: one subject from six sides,
/// several in a labelled grid, or the frames of clips. Throws for an unknown name.
Picture drawContactSheet(const SheetOptions& options);

}  // namespace qm
