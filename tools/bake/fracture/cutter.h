#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/render/mesh.h"

namespace qm {

/// Cuts a mesh into `count` closed chunks of similar size (fewer when it is too small), which stay where they were.
/// Each has the parts of the whole and one more, the last, for the faces of the cuts. These take a paler shade of the
/// surface next to them.
std::vector<Mesh> cutIntoChunks(const Mesh& whole, int count, Random& random);

}  // namespace qm
