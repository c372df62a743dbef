/*
 * Declares the function that registers the character input components.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerCharacterInputTypes(TypeRegistry& types);

}  // namespace qm
