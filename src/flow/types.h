/*
 * Declares the registration of the flow components, which registerGameTypes calls.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerFlowTypes(TypeRegistry& types);

}  // namespace qm
