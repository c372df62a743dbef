/*
 * Declares the function that registers the world's types.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerWorldTypes(TypeRegistry& types);

}  // namespace qm
