#pragma once

namespace qm {

class TypeRegistry;

/// People and animals, their scripts and quests, and what the dog rides.
void registerNpcTypes(TypeRegistry& types);

}  // namespace qm
