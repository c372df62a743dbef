#include "state/types.h"

#include "platform/scene/type.h"
#include "state/developer_components.h"
#include "state/seeding/main_prefs_initializer.h"
#include "state/seeding/prefs_initializer.h"

namespace qm {

void registerStateTypes(TypeRegistry& types) {
    types.add<MainPrefsInitializer, PrefsDeleter, PrefsInitializer, TestPrefsBrowser>();
}

}  // namespace qm
