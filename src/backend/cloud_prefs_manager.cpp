#include "backend/cloud_prefs_manager.h"

#include "platform/scene/type.h"

namespace qm {

Ref<CloudPrefsManager> CloudPrefsManager::Instance() {
    if (instance) return instance;
    instance = Object::findFirst<CloudPrefsManager>();
    if (!instance) instance = Object::create("CloudPrefsManager")->add<CloudPrefsManager>();
    instance->object().keepAcrossScenes();
    return instance;
}

}  // namespace qm
