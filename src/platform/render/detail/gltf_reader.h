#pragma once

#include "platform/render/model.h"

namespace qm {

/// The nodes and clips of a binary glTF file. Throws when the file is damaged. It touches nothing shared, so that
/// files may be read on other threads: `Model::load` swaps in the shared materials of the same names.
///
/// The first skinned mesh's node is named "skin".
/// glTF is right-handed, so x is mirrored. An animation's extras may hold `"loop": true` and
/// `"events": [{"time": 0.25, "method": "playFootstepSound"}]`.
Model readGltf(const std::filesystem::path& file);

}  // namespace qm
