#pragma once

#include <string>

namespace qm {

/// The choice that the multiplayer menu hands to the connect flow.
class MultiplayerGameConfig {
public:
    static inline bool TimeChallenge = true;  // a created room plays rounds
    static inline bool Create = false;        // the named room is created rather than joined
    static inline bool Private = false;
    static inline std::string RoomName;  // empty for quick play
};

}  // namespace qm
