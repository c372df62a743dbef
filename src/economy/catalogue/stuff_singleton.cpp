#include "economy/catalogue/stuff_singleton.h"

#include "platform/scene/singleton.h"

namespace qm {

// TODO(economy): the description and the operations.
void StuffSingleton::describe(Type<StuffSingleton>& type) {}

void StuffSingleton::loadDataFromPrefs() {}

void StuffSingleton::onCreate() {
    object().keepAcrossScenes();
}

Ref<StuffSingleton> StuffSingleton::Instance() {
    return findOrCreateSingleton<StuffSingleton>();
}

}  // namespace qm
