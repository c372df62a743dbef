/*
 * Reads the current room's properties, and gives an empty or false answer outside a room or when a
 * property is absent.
 */
#include "multiplayer/rooms/network_property.h"

#include "flow/levels/levels.h"
#include "platform/realtime/realtime.h"

namespace qm {

std::string NetworkProperty::roomLevelString() {
    const RoomInfo* room = realtime().room();
    return room ? room->property<std::string>(LEVEL).value_or("") : "";
}

std::optional<LevelParams> NetworkProperty::roomLevel() {
    return Levels::Instance()->getLevelByString(roomLevelString());
}

bool NetworkProperty::roomPlaysRounds() {
    const RoomInfo* room = realtime().room();
    // A missing property never equals 1, so such a room counts as a free run.
    return room && room->property<int>(TIME_CHALLENGE) == 1;
}

}  // namespace qm
