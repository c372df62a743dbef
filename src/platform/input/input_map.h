#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/input/key.h"

namespace qm {

/// A name for any of several keys.
struct ButtonBinding {
    std::string_view name;
    std::vector<Key> keys;
};

/// A name for two opposed sets of keys, or for one of the pad's axes.
struct AxisBinding {
    std::string_view name;
    std::vector<Key> negative;
    std::vector<Key> positive;
    int padAxis = -1;
};

std::span<const ButtonBinding> buttonBindings();
std::span<const AxisBinding> axisBindings();

}  // namespace qm
