/*
 * Declares the registration call for props, needing only the name of TypeRegistry.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerPropTypes(TypeRegistry& types);

}  // namespace qm
