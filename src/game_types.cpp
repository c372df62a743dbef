#include "game_types.h"

#include "flow/types.h"
#include "world/types.h"

namespace qm {

void registerGameTypes(TypeRegistry& types) {
    // One line a folder.
    registerFlowTypes(types);
    registerWorldTypes(types);
}

}  // namespace qm
