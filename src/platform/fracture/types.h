/*
 * Declares fracture type registration with only a forward-declared registry.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerFractureTypes(TypeRegistry& types);

}  // namespace qm
