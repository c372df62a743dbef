/*
 * Adds the breakable types to the registry it is given, in a single call. A new one needs its
 * header included here and its name added to the list.
 */
#include "world/breakables/types.h"

#include "platform/scene/type.h"
#include "world/breakables/cargo_collision.h"
#include "world/breakables/change_color_fractured.h"
#include "world/breakables/chop_script.h"
#include "world/breakables/chunk_sound_on_collision.h"
#include "world/breakables/custom_fracture.h"
#include "world/breakables/fracture_replace.h"

namespace qm {

void registerBreakableTypes(TypeRegistry& types) {
    types.add<CargoCollision, ChangeColorFractured, chopScript, ChunkSoundOnCollision, CustomCargoStateChange,
              customFracture, FractureReplace>();
}

}  // namespace qm
