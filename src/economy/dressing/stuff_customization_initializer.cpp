/*
 * Puts a catalogue item on a stand as the component is created. The type and number held in its
 * fields pick the item, and the copy becomes a child of the stand.
 */
#include "economy/dressing/stuff_customization_initializer.h"

#include "economy/catalogue/stuff_singleton.h"
#include "platform/scene/type.h"

namespace qm {

void StuffCustomizationInitializer::describe(Type<StuffCustomizationInitializer>& type) {
    type.field("stuffNumber", &StuffCustomizationInitializer::stuffNumber)
        .field("stuffType", &StuffCustomizationInitializer::stuffType);
}

void StuffCustomizationInitializer::onCreate() {
    // A number that the catalogue lacks leaves the stand empty.
    if (const StuffData* stuff = StuffSingleton::Instance()->find(stuffType, stuffNumber)) InitializeStuff(*stuff);
}

Ref<Object> StuffCustomizationInitializer::InitializeStuff(const StuffData& stuff) {
    const Ref<Object> shown = instantiate(stuff.Prefab, object());
    shown->setLocalPosition(Vec3(0));
    shown->setLocalEulerAngles(stuff.Rotation);
    shown->setName(stuff.displayName);
    return shown;
}

}  // namespace qm
