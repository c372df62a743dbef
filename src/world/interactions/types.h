/*
 * Declares the single entry point for registering the interaction types.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerInteractionTypes(TypeRegistry& types);

}  // namespace qm
