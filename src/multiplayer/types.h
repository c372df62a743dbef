/*
 * Declares the call that adds the multiplayer components to a type registry.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerMultiplayerTypes(TypeRegistry& types);

}  // namespace qm
