/*
 * Enters the backend's scene types in the given registry, group by group, and ends by connecting
 * the cloud save to the stored values.
 */
#include "backend/types.h"

#include "backend/account/account_forms.h"
#include "backend/account/authenticatation_popup_controller.h"
#include "backend/account/login_buttons.h"
#include "backend/brain_cloud_connect.h"
#include "backend/brain_cloud_files.h"
#include "backend/brain_cloud_stats.h"
#include "backend/cloud_prefs_manager.h"
#include "backend/force_update_controller.h"
#include "backend/logout_handler.h"
#include "platform/scene/type.h"

namespace qm {

void registerBackendTypes(TypeRegistry& types) {
    types.add<BrainCloudConnect, BrainCloudFiles, BrainCloudStats, LogoutHandler>();
    types.add<CloudPrefsManager, CloudLoginEvents, ForceUpdateController>();
    types.add<AuthenticatationPopupController, AccountRegisterPopup, AccountSignInPopup, ValidationPopup>();
    types.add<LoginButtonController, LogoutButtonController>();
    // Not a registration but a static call that needs no CloudPrefsManager object, so it does not
    // wait for a scene to make one.
    CloudPrefsManager::followStoredValues();
}

}  // namespace qm
