#include "game_types.h"

#include "flow/types.h"

namespace qm {

void registerGameTypes(TypeRegistry& types) {
    // One line a folder.
    registerFlowTypes(types);
}

}  // namespace qm
