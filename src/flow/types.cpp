#include "flow/types.h"

#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "platform/scene/type.h"

namespace qm {

void registerFlowTypes(TypeRegistry& types) {
    types.add<GameState, Levels>();
}

}  // namespace qm
