/*
 * Adds `NetworkView` to the type registry that the caller passes in.
 */
#include "platform/realtime/types.h"

#include "platform/realtime/network_view.h"
#include "platform/scene/type.h"

namespace qm {

void registerRealtimeTypes(TypeRegistry& types) {
    types.add<NetworkView>();
}

}  // namespace qm
