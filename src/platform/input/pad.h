#pragma once

#include <array>
#include <bitset>
#include <memory>

#include "platform/input/key.h"

namespace qm {

/// What a pad's controls show at one moment.
struct PadState {
    std::array<float, PAD_AXIS_COUNT> axes{};
    std::bitset<PAD_BUTTON_COUNT> buttons;
};

/// A connected game controller, read as six axes and sixteen buttons.
class Pad {
public:
    /// The first connected pad, preferring one of known layout; null without any.
    static std::unique_ptr<Pad> openFirst();
    virtual ~Pad() = default;

    virtual bool connected() const = 0;
    /// Sticks that rest near their centre read exactly 0.
    virtual PadState read() const = 0;
};

}  // namespace qm
