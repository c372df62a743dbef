/*
 * Declares the call that adds the realtime types to a registry.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerRealtimeTypes(TypeRegistry& types);

}  // namespace qm
