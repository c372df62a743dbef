#pragma once

#include <optional>

#include "platform/input/key.h"

namespace qm {

/// Between keyboard keys and the system's scan codes.
std::optional<Key> keyOfScanCode(int scanCode);
/// 0 for a pad button.
int scanCodeOf(Key key);

}  // namespace qm
