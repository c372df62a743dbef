/*
 * Declares the single call that registers the physics component types.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerPhysicsTypes(TypeRegistry& types);

}  // namespace qm
