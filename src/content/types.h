/*
 * Declares the call that registers the content components by type.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerContentTypes(TypeRegistry& types);

}  // namespace qm
