/*
 * Declares the registration call; a forward declaration of the registry is enough.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerNpcTypes(TypeRegistry& types);

}  // namespace qm
