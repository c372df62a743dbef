/*
 * Reads game controllers through SDL and brings them to one form, PadState. Pad::openFirst tries
 * devices with a known mapping first and then raw joysticks, and returns a MappedPad or a PlainPad
 * that owns its device and closes it when destroyed. Both kinds pass their sticks through the same
 * dead zone, and read reports the state SDL last updated, since nothing here pumps events.
 */
#include "platform/input/pad.h"

#include <algorithm>

#include <SDL.h>

#include "platform/core/math.h"

namespace qm {
namespace {

constexpr float STICK_DEAD_ZONE = 0.15f;  // worn sticks rest this far from their centre
// SDL reports a controller's trigger from 0 to 32767, so it counts as a button once pulled more
// than halfway.
constexpr float TRIGGER_THRESHOLD = 0.5f;

float normalised(Sint16 value) {
    // The negative side reaches -32768, which would come out just below -1 without the limit.
    return std::max(value / 32767.0f, -1.0f);
}

Vec2 stick(Sint16 x, Sint16 y) {
    // SDL counts y downwards, while PadState has up as positive.
    const Vec2 raw{normalised(x), -normalised(y)};
    const float tilt = glm::length(raw);
    if (tilt <= STICK_DEAD_ZONE) return {0, 0};
    // Rescales the tilt so that it grows from 0 at the edge of the dead zone instead of jumping to
    // 0.15: a tilt of 0.575 gives 0.425 / 0.85 = 0.5. The cap matters on diagonals, where raw can
    // be longer than 1. Dividing by tilt is sound because zero has returned above.
    return raw / tilt * std::min((tilt - STICK_DEAD_ZONE) / (1 - STICK_DEAD_ZONE), 1.0f);
}

// Gives -1, 0 or 1; both directions at once cancel out.
float opposed(bool negative, bool positive) {
    return static_cast<float>(positive) - static_cast<float>(negative);
}

/// A pad whose layout the system knows.
class MappedPad : public Pad {
public:
    explicit MappedPad(SDL_GameController* opened) : device(opened, SDL_GameControllerClose) {}

    bool connected() const override { return SDL_GameControllerGetAttached(device.get()); }

    PadState read() const override {
        const Vec2 left = stick(axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY));
        const Vec2 right = stick(axis(SDL_CONTROLLER_AXIS_RIGHTX), axis(SDL_CONTROLLER_AXIS_RIGHTY));
        PadState state;
        state.axes = {left.x,
                      left.y,
                      right.x,
                      right.y,
                      opposed(button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)),
                      opposed(button(SDL_CONTROLLER_BUTTON_DPAD_DOWN), button(SDL_CONTROLLER_BUTTON_DPAD_UP))};
        // The order must follow Joystick1Button0 to Joystick1Button11 in Key, as the position here
        // becomes the button number. The remaining four bits stay clear.
        const bool pressed[] = {
            button(SDL_CONTROLLER_BUTTON_A),
            button(SDL_CONTROLLER_BUTTON_B),
            button(SDL_CONTROLLER_BUTTON_X),
            button(SDL_CONTROLLER_BUTTON_Y),
            button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
            button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
            button(SDL_CONTROLLER_BUTTON_BACK),
            button(SDL_CONTROLLER_BUTTON_START),
            normalised(axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT)) > TRIGGER_THRESHOLD,
            normalised(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)) > TRIGGER_THRESHOLD,
            button(SDL_CONTROLLER_BUTTON_LEFTSTICK),
            button(SDL_CONTROLLER_BUTTON_RIGHTSTICK),
        };
        for (std::size_t i = 0; i < std::size(pressed); ++i) state.buttons[i] = pressed[i];
        return state;
    }

private:
    Sint16 axis(SDL_GameControllerAxis which) const { return SDL_GameControllerGetAxis(device.get(), which); }
    bool button(SDL_GameControllerButton which) const { return SDL_GameControllerGetButton(device.get(), which); }

    std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> device;
};

/// Any other pad: axes and buttons count in the order that the device reports them.
class PlainPad : public Pad {
public:
    explicit PlainPad(SDL_Joystick* opened) : device(opened, SDL_JoystickClose) {}

    /// Accelerometers and some mice also pose as joysticks.
    bool looksLikeAPad() const {
        return SDL_JoystickNumAxes(device.get()) >= 2 && SDL_JoystickNumButtons(device.get()) >= 4 &&
               SDL_JoystickNumHats(device.get()) >= 1;
    }

    bool connected() const override { return SDL_JoystickGetAttached(device.get()); }

    // Relies on looksLikeAPad having passed, which guarantees the hat and the first stick. SDL
    // answers 0 for an axis or button the device lacks, so a pad with two axes has a right stick
    // at rest.
    PadState read() const override {
        const Vec2 left = stick(axis(0), axis(1));
        const Vec2 right = stick(axis(2), axis(3));
        const Uint8 hat = SDL_JoystickGetHat(device.get(), 0);
        PadState state;
        state.axes = {left.x,
                      left.y,
                      right.x,
                      right.y,
                      opposed(hat & SDL_HAT_LEFT, hat & SDL_HAT_RIGHT),
                      opposed(hat & SDL_HAT_DOWN, hat & SDL_HAT_UP)};
        for (int i = 0; i < PAD_BUTTON_COUNT; ++i) state.buttons[i] = SDL_JoystickGetButton(device.get(), i);
        return state;
    }

private:
    Sint16 axis(int which) const { return SDL_JoystickGetAxis(device.get(), which); }

    std::unique_ptr<SDL_Joystick, void (*)(SDL_Joystick*)> device;
};

}  // namespace

std::unique_ptr<Pad> Pad::openFirst() {
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        // A mapped device that fails to open is passed over, and the second loop may still open it
        // as a plain joystick.
        if (SDL_GameController* device = SDL_IsGameController(i) ? SDL_GameControllerOpen(i) : nullptr)
            return std::make_unique<MappedPad>(device);
    }
    for (int i = 0; i < count; ++i) {
        if (SDL_Joystick* device = SDL_JoystickOpen(i)) {
            // A device that is turned down is closed here, as pad goes out of scope at the end of
            // the if.
            if (auto pad = std::make_unique<PlainPad>(device); pad->looksLikeAPad()) return pad;
        }
    }
    return nullptr;
}

}  // namespace qm
