/*
 * Holds the fixed tables that bind names to keys and pad axes. Each table is a static local, so
 * the returned span, and the names and key lists within it, stay valid after the call.
 */
#include "platform/input/input_map.h"

namespace qm {

std::span<const ButtonBinding> buttonBindings() {
    static const ButtonBinding BINDINGS[] = {
        {"Jump", {Key::Space}},
        {"Attack", {Key::H, Key::F}},
        {"Interact", {Key::E}},
        {"Pause", {Key::Escape, Key::Joystick1Button7}},
    };
    return BINDINGS;
}

std::span<const AxisBinding> axisBindings() {
    // Pad axes are named from 1 but indexed from 0, so "Axis 1" reads index 0.
    static const AxisBinding BINDINGS[] = {
        {"HorizontalMain", {Key::A, Key::Left}, {Key::D, Key::Right}},
        {"VerticalMain", {Key::S, Key::Down}, {Key::W, Key::Up}},
        {"Axis 1", {}, {}, 0},
        {"Axis 2", {}, {}, 1},
        {"Axis 3", {}, {}, 2},
        {"Axis 4", {}, {}, 3},
        {"Axis 5", {}, {}, 4},
        {"Axis 6", {}, {}, 5},
    };
    return BINDINGS;
}

}  // namespace qm
