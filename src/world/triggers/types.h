/*
 * Declares the function that adds the trigger types to a TypeRegistry.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerTriggerTypes(TypeRegistry& types);

}  // namespace qm
