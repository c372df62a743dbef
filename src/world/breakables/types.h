/*
 * Declares the function that adds the breakable types to a registry.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerBreakableTypes(TypeRegistry& types);

}  // namespace qm
