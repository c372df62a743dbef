#pragma once

namespace qm {

class TypeRegistry;

/// Makes every component type of the game known to scene data.
void registerGameTypes(TypeRegistry& types);

}  // namespace qm
