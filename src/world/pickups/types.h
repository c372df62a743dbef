/*
 * Declares the registration call for pickups, needing only the name of TypeRegistry.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerPickupTypes(TypeRegistry& types);

}  // namespace qm
