/*
 * Declares the one call that registers the ambience component types.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerAmbienceTypes(TypeRegistry& types);

}  // namespace qm
