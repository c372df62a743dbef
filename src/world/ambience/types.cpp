/*
 * Adds the ambience components to the registry in one call; a further one needs its header and a
 * place in the list.
 */
#include "world/ambience/types.h"

#include "platform/scene/type.h"
#include "world/ambience/dj_music_controller.h"
#include "world/ambience/music_player.h"
#include "world/ambience/simple_rotate.h"
#include "world/ambience/tv_screen.h"
#include "world/ambience/under_water_fog.h"

namespace qm {

void registerAmbienceTypes(TypeRegistry& types) {
    types.add<DJMusicController, MusicPlayer, SimpleRotate, TVScreen, UnderWaterFog>();
}

}  // namespace qm
