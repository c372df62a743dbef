/*
 * Declares the call that adds the widget types to a registry.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerWidgetsTypes(TypeRegistry& types);

}  // namespace qm
