#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/mesh.h"

namespace qm {

/// The mesh itself, followed by ever coarser versions for as long as they save enough to be worth having.
std::vector<DetailLevel> buildDetailLevels(const Mesh& mesh);

}  // namespace qm
