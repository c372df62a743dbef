/*
 * Declares the function that makes the sequencer's components known.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerSequencerTypes(TypeRegistry& types);

}  // namespace qm
