/*
 * Names the stored fields of an accessory for the record system; the strings are the keys of its
 * data, so renaming a member must leave them alone.
 */
#include "economy/catalogue/stuff_data.h"

#include "platform/scene/type.h"

namespace qm {

void StuffData::describe(Record<StuffData>& record) {
    record.field("displayName", &StuffData::displayName)
        .field("Prefab", &StuffData::Prefab)
        .field("CenterPoint", &StuffData::CenterPoint)
        .field("Rotation", &StuffData::Rotation)
        .field("gold", &StuffData::gold)
        .field("gems", &StuffData::gems)
        .field("prefsParams", &StuffData::prefsParams);
}

}  // namespace qm
