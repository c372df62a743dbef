#pragma once

#include <cstddef>

namespace qm {

/// Every key and pad button. Keys are places on the keyboard, named after the US layout, so W, A, S and D form the
/// same cross everywhere. Pad buttons come last, which lets them win where "the last code down" decides.
enum class Key {
    // clang-format off
    Backspace, Tab, Return, Escape, Space, Delete, Home, End,
    Up, Down, Left, Right,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, F11,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Joystick1Button0,  ///< the bottom face button
    Joystick1Button1,  ///< the right face button
    Joystick1Button2,  ///< the left face button
    Joystick1Button3,  ///< the top face button
    Joystick1Button4,  ///< the left shoulder
    Joystick1Button5,  ///< the right shoulder
    Joystick1Button6,  ///< back
    Joystick1Button7,  ///< start
    Joystick1Button8,  ///< the left trigger
    Joystick1Button9,  ///< the right trigger
    Joystick1Button10, ///< the left stick, pushed in
    Joystick1Button11, ///< the right stick, pushed in
    Joystick1Button12, Joystick1Button13, Joystick1Button14, Joystick1Button15,  // only on pads of unknown layout
    // clang-format on
};

inline constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::Joystick1Button15) + 1;
inline constexpr int PAD_BUTTON_COUNT = 16;
/// Left stick, right stick and directional pad, x then y; right and up are positive.
inline constexpr int PAD_AXIS_COUNT = 6;

constexpr Key padButton(int number) {
    return static_cast<Key>(static_cast<int>(Key::Joystick1Button0) + number);
}

}  // namespace qm
