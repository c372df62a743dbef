#include "game_types.h"

namespace qm {

void registerGameTypes(TypeRegistry& types) {
    // One line a folder.
}

}  // namespace qm
