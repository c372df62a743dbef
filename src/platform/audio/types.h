/*
 * Declares the registration of the audio components, without the registry's own header.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerAudioTypes(TypeRegistry& types);

}  // namespace qm
