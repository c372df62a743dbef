/*
 * Enters `FracturedModel` in the type registry that the caller passes in.
 */
#include "platform/fracture/types.h"

#include "platform/fracture/fractured_model.h"
#include "platform/scene/type.h"

namespace qm {

void registerFractureTypes(TypeRegistry& types) {
    types.add<FracturedModel>();
}

}  // namespace qm
