#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/mesh.h"

namespace qm {

/// A version of a mesh with fewer triangles, over the same vertices.
struct DetailLevel {
    float error = 0;  ///< how far its surface strays from the full mesh, in the mesh's units
    std::vector<std::vector<std::uint32_t>> parts;
};

/// The mesh itself, followed by ever coarser versions for as long as they save enough to be worth having.
std::vector<DetailLevel> buildDetailLevels(const Mesh& mesh);

}  // namespace qm
