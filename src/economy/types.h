/*
 * Declares the single call that registers the economy's component types.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerEconomyTypes(TypeRegistry& types);

}  // namespace qm
