#include "game_types.h"

#include "analytics/types.h"
#include "flow/types.h"
#include "world/types.h"

namespace qm {

void registerGameTypes(TypeRegistry& types) {
    // One line a folder.
    registerAnalyticsTypes(types);
    registerFlowTypes(types);
    registerWorldTypes(types);
}

}  // namespace qm
