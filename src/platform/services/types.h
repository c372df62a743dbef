/*
 * Declares the function that enters the services' components into a `TypeRegistry`.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerServicesTypes(TypeRegistry& types);

}  // namespace qm
