#pragma once

namespace qm {

class TypeRegistry;

/// Also lets the cloud save follow the stored values that it needs to hear of.
void registerBackendTypes(TypeRegistry& types);

}  // namespace qm
