/*
 * Turns calls in the game's terms into SDL events and queues them through `push`, which throws
 * when SDL does not take one. Positions arrive with y growing upwards and are flipped to SDL's
 * downward y with the size of the current `Input`'s screen, so that must be up to date first.
 * `VirtualPad` goes another way: it attaches a virtual joystick and sets its axes and buttons,
 * from which SDL makes the events itself.
 */
#include "support/input_feed.h"

#include <cmath>
#include <stdexcept>

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/input/key_codes.h"
#include "platform/render/graphics.h"

namespace qm::feed {
namespace {

void push(SDL_Event event) {
    // SDL returns 0 for an event that a filter dropped and a negative number for a failure, so
    // both end up here.
    if (SDL_PushEvent(&event) != 1)
        throw std::runtime_error(std::string("cannot queue an input event: ") + SDL_GetError());
}

SDL_Event eventOf(Uint32 type) {
    // Zeroed, so fields that a caller does not set, such as the window's ID, are 0.
    SDL_Event event{};
    event.type = type;
    return event;
}

void pushKey(Uint32 type, Key key) {
    SDL_Event event = eventOf(type);
    // Only the scan code is filled in; the key symbol stays 0, so a reader has to go by the scan
    // code.
    event.key.keysym.scancode = static_cast<SDL_Scancode>(scanCodeOf(key));
    push(event);
}

// Rounds to whole pixels and flips y: on a screen 720 high, (100.4, 20) becomes (100, 700).
SDL_Point windowPoint(Vec2 position) {
    return {static_cast<int>(std::lround(position.x)),
            input().screen().height - static_cast<int>(std::lround(position.y))};
}

void pushMouseButton(Uint32 type, Vec2 position) {
    SDL_Event event = eventOf(type);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = windowPoint(position).x;
    event.button.y = windowPoint(position).y;
    push(event);
}

// SDL gives touches as fractions of the window, not as pixels: at 1280 by 720, (320, 180) becomes
// x 0.25 and y 0.75.
void pushFinger(Uint32 type, int id, Vec2 position) {
    const Vec2 fraction = position / input().screen().size();
    SDL_Event event = eventOf(type);
    // All fingers share one touch device, so only `id` tells them apart.
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = id;
    event.tfinger.x = fraction.x;
    event.tfinger.y = 1 - fraction.y;
    push(event);
}

void pushWindow(SDL_WindowEventID what, int first = 0, int second = 0) {
    SDL_Event event = eventOf(SDL_WINDOWEVENT);
    event.window.event = static_cast<Uint8>(what);
    event.window.data1 = first;
    event.window.data2 = second;
    push(event);
}

// Scales -1 to 1 to the range of an axis, cutting off the fraction: 0.5 becomes 16383. `value`
// must stay within that range to fit in 16 bits. The controller's axis number serves directly as
// the joystick's axis index.
void setAxis(int instance, SDL_GameControllerAxis axis, float value) {
    SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(instance), axis, static_cast<Sint16>(value * 32767));
}

void setButton(int instance, SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(instance), button, down);
}

}  // namespace

void keyDown(Key key) {
    pushKey(SDL_KEYDOWN, key);
}
void keyUp(Key key) {
    pushKey(SDL_KEYUP, key);
}

void text(std::string_view utf8) {
    // An event holds a limited number of bytes, so longer text goes out as several events in
    // order, and empty text as none. The one byte held back stays zero and ends the string.
    for (constexpr std::size_t ROOM = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1; !utf8.empty();) {
        SDL_Event event = eventOf(SDL_TEXTINPUT);
        utf8.remove_prefix(utf8.copy(event.text.text, ROOM));
        push(event);
    }
}

void mouseMove(Vec2 position) {
    SDL_Event event = eventOf(SDL_MOUSEMOTION);
    event.motion.x = windowPoint(position).x;
    event.motion.y = windowPoint(position).y;
    push(event);
}

void mouseDown(Vec2 position) {
    pushMouseButton(SDL_MOUSEBUTTONDOWN, position);
}
void mouseUp(Vec2 position) {
    pushMouseButton(SDL_MOUSEBUTTONUP, position);
}

// Only the precise fields are set; the whole-number ones stay 0.
void wheel(Vec2 notches) {
    SDL_Event event = eventOf(SDL_MOUSEWHEEL);
    event.wheel.preciseX = notches.x;
    event.wheel.preciseY = notches.y;
    push(event);
}

void fingerDown(int id, Vec2 position) {
    pushFinger(SDL_FINGERDOWN, id, position);
}
void fingerMove(int id, Vec2 position) {
    pushFinger(SDL_FINGERMOTION, id, position);
}
void fingerUp(int id, Vec2 position) {
    pushFinger(SDL_FINGERUP, id, position);
}

// The window itself changes before the event is queued. Without `Graphics` there is no window to
// change, and the event alone tells of the new size.
void resize(int width, int height) {
    if (Graphics::exists()) graphics().window().resize(width, height);
    pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, width, height);
}
void minimise() {
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
}
void restore() {
    pushWindow(SDL_WINDOWEVENT_RESTORED);
}
void focus(bool gained) {
    pushWindow(gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}
void quit() {
    push(eventOf(SDL_QUIT));
}

VirtualPad::VirtualPad() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");  // a window without a display never has the focus
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    // The device must stay open: SDL finds a joystick by its instance ID only while it is open,
    // and each setter relies on that.
    SDL_Joystick* device = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (!device) throw std::runtime_error(std::string("cannot attach a virtual pad: ") + SDL_GetError());
    // A device index can shift as devices come and go, but the instance ID does not. Both triggers
    // are then released explicitly, because their rest position is the low end of the axis and not
    // its middle.
    instance = SDL_JoystickInstanceID(device);
    set(Key::Joystick1Button8, false);
    set(Key::Joystick1Button9, false);
}

// If SDL no longer has the device open, there is nothing left to close. Detaching needs the
// current device index, so it is looked up again by instance ID.
VirtualPad::~VirtualPad() {
    SDL_Joystick* device = SDL_JoystickFromInstanceID(instance);
    if (!device) return;
    SDL_JoystickClose(device);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == instance) SDL_JoystickDetachVirtual(index);
    }
}

// SDL's vertical axes grow downwards, hence the minus: a tilt of (0, 1) sets the axis to -32767.
void VirtualPad::leftStick(Vec2 tilt) {
    setAxis(instance, SDL_CONTROLLER_AXIS_LEFTX, tilt.x);
    setAxis(instance, SDL_CONTROLLER_AXIS_LEFTY, -tilt.y);
}

void VirtualPad::rightStick(Vec2 tilt) {
    setAxis(instance, SDL_CONTROLLER_AXIS_RIGHTX, tilt.x);
    setAxis(instance, SDL_CONTROLLER_AXIS_RIGHTY, -tilt.y);
}

// Sets all four buttons on each call, so (1, -1) holds right and down, and (0, 0) lets everything
// go. Only the signs count.
void VirtualPad::directionalPad(Vec2 direction) {
    setButton(instance, SDL_CONTROLLER_BUTTON_DPAD_LEFT, direction.x < 0);
    setButton(instance, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, direction.x > 0);
    setButton(instance, SDL_CONTROLLER_BUTTON_DPAD_DOWN, direction.y < 0);
    setButton(instance, SDL_CONTROLLER_BUTTON_DPAD_UP, direction.y > 0);
}

// Looks the key up among the real buttons first; what is left must be one of the two triggers, or
// the call throws.
void VirtualPad::set(Key button, bool down) {
    constexpr std::pair<Key, SDL_GameControllerButton> BUTTONS[] = {
        {Key::Joystick1Button0, SDL_CONTROLLER_BUTTON_A},
        {Key::Joystick1Button1, SDL_CONTROLLER_BUTTON_B},
        {Key::Joystick1Button2, SDL_CONTROLLER_BUTTON_X},
        {Key::Joystick1Button3, SDL_CONTROLLER_BUTTON_Y},
        {Key::Joystick1Button4, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {Key::Joystick1Button5, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
        {Key::Joystick1Button6, SDL_CONTROLLER_BUTTON_BACK},
        {Key::Joystick1Button7, SDL_CONTROLLER_BUTTON_START},
        {Key::Joystick1Button10, SDL_CONTROLLER_BUTTON_LEFTSTICK},
        {Key::Joystick1Button11, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    };
    for (const auto& [key, physical] : BUTTONS) {
        if (key == button) return setButton(instance, physical, down);
    }
    if (button != Key::Joystick1Button8 && button != Key::Joystick1Button9)
        throw std::invalid_argument("the virtual pad has no such button");
    // The triggers are axes, so a press goes to the top end, 32767, and a release to the bottom,
    // -32767.
    const bool left = button == Key::Joystick1Button8;
    setAxis(instance, left ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT, down ? 1.0f : -1.0f);
}

}  // namespace qm::feed
