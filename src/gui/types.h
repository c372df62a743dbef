/*
 * Declares the single entry point for registering the GUI's component types.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerGuiTypes(TypeRegistry& types);

}  // namespace qm
