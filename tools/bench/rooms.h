#pragma once

#include <string>

namespace qm {

/// Fills real rooms servers on loopback with rooms of six, which stream as the game does for some seconds. Each server
/// stands in a region of its own, and has rooms of the same names as the others.
std::string benchRooms(int players, int servers = 1);

}  // namespace qm
