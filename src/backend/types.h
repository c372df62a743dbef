#pragma once

namespace qm {

class TypeRegistry;

void registerBackendTypes(TypeRegistry& types);

}  // namespace qm
