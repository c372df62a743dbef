/*
 * Declares the registration function; its reference parameter needs no more than a forward
 * declaration.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerStateTypes(TypeRegistry& types);

}  // namespace qm
