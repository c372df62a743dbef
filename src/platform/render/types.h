/*
 * Declares the registration of render types, needing only a forward-declared registry.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerRenderTypes(TypeRegistry& types);

}  // namespace qm
