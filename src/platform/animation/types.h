/*
 * Declares the registration call with TypeRegistry only forward-declared, so includers need not
 * pull in its header.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerAnimationTypes(TypeRegistry& types);

}  // namespace qm
