/*
 * Hands the pickup component types to the registry in a single call. A new pickup component joins
 * the list here to be registered with them.
 */
#include "world/pickups/types.h"

#include "platform/scene/type.h"
#include "world/pickups/add_custom_stuff.h"
#include "world/pickups/collectibles.h"
#include "world/pickups/gem_spawner.h"
#include "world/pickups/money_pickups.h"
#include "world/pickups/random_spawner.h"

namespace qm {

void registerPickupTypes(TypeRegistry& types) {
    types.add<AddCustomStuff, Collectibles, GemScript, GemSpawner, GoldScript, RandomSpawner>();
}

}  // namespace qm
