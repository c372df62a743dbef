/*
 * Translates between Key and SDL scan codes in both directions. Letters are converted by
 * arithmetic and the other keys by a linear search of one table that both functions share.
 */
#include "platform/input/key_codes.h"

#include <utility>

#include <SDL_scancode.h>

namespace qm {
namespace {

// Order matters where a key appears twice: scanCodeOf returns the first match, so Return gives the
// main key and not the keypad's, while keyOfScanCode accepts either.
constexpr std::pair<Key, SDL_Scancode> NAMED_KEYS[] = {
    {Key::Backspace, SDL_SCANCODE_BACKSPACE},
    {Key::Tab, SDL_SCANCODE_TAB},
    {Key::Return, SDL_SCANCODE_RETURN},
    {Key::Return, SDL_SCANCODE_KP_ENTER},
    {Key::Escape, SDL_SCANCODE_ESCAPE},
    {Key::Escape, SDL_SCANCODE_AC_BACK},
    {Key::Space, SDL_SCANCODE_SPACE},
    {Key::Delete, SDL_SCANCODE_DELETE},
    {Key::Home, SDL_SCANCODE_HOME},
    {Key::End, SDL_SCANCODE_END},
    {Key::Up, SDL_SCANCODE_UP},
    {Key::Down, SDL_SCANCODE_DOWN},
    {Key::Left, SDL_SCANCODE_LEFT},
    {Key::Right, SDL_SCANCODE_RIGHT},
    {Key::LeftShift, SDL_SCANCODE_LSHIFT},
    {Key::RightShift, SDL_SCANCODE_RSHIFT},
    {Key::LeftControl, SDL_SCANCODE_LCTRL},
    {Key::RightControl, SDL_SCANCODE_RCTRL},
    {Key::LeftAlt, SDL_SCANCODE_LALT},
    {Key::RightAlt, SDL_SCANCODE_RALT},
    {Key::F11, SDL_SCANCODE_F11},
};

}  // namespace

std::optional<Key> keyOfScanCode(int scanCode) {
    // Works because A to Z are consecutive in both enums: SDL's D is three after its A, as Key::D
    // is after Key::A.
    if (scanCode >= SDL_SCANCODE_A && scanCode <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + scanCode - SDL_SCANCODE_A);
    for (const auto& [key, code] : NAMED_KEYS) {
        if (code == scanCode) return key;
    }
    return std::nullopt;
}

int scanCodeOf(Key key) {
    if (key >= Key::A && key <= Key::Z) return SDL_SCANCODE_A + static_cast<int>(key) - static_cast<int>(Key::A);
    for (const auto& [named, code] : NAMED_KEYS) {
        if (named == key) return code;
    }
    return SDL_SCANCODE_UNKNOWN;
}

}  // namespace qm
