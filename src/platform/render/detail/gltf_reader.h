#pragma once

#include "platform/render/model.h"

namespace qm {

/// The nodes and clips of a binary glTF file. Throws when the file is damaged.
///
/// The first skinned mesh's node is named "skin".
/// glTF is right-handed, so x is mirrored. A material that has the name of a shared one is that one. An animation's
/// extras may hold `"loop": true` and `"events": [{"time": 0.25, "method": "playFootstepSound"}]`.
Model readGltf(const std::filesystem::path& file);

}  // namespace qm
