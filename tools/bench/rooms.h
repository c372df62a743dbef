#pragma once

#include <string>

namespace qm {

/// Fills a real server on loopback with rooms of six, which stream as the game does for some seconds.
std::string benchRooms(int players);

}  // namespace qm
