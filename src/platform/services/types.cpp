/*
 * Enters the components of the services, the two views and the dialog, into the registry of types.
 */
#include "platform/services/types.h"

#include "platform/scene/type.h"
#include "platform/services/adverts/advert_view.h"
#include "platform/services/replay/replay_view.h"
#include "platform/services/sharing/service_dialog.h"

namespace qm {

void registerServicesTypes(TypeRegistry& types) {
    types.add<AdvertView, ReplayView, ServiceDialog>();
}

}  // namespace qm
