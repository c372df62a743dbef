/*
 * Enters the state code's two developer components in the type registry.
 */
#include "state/types.h"

#include "platform/scene/type.h"
#include "state/developer_components.h"

namespace qm {

void registerStateTypes(TypeRegistry& types) {
    types.add<PrefsDeleter, TestPrefsBrowser>();
}

}  // namespace qm
