/*
 * Declares the one call that registers the character types.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerCharacterTypes(TypeRegistry& types);

}  // namespace qm
