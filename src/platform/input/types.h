/*
 * Declares the input types' registration; a forward declaration of the registry suffices.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerInputTypes(TypeRegistry& types);

}  // namespace qm
