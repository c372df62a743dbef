/*
 * Turns SDL events and the polled pad into one frame's worth of input state. `poll` first clears
 * what lasts a single frame, then handles the queued events, reads the pad and finally eases the
 * axes, so that the axes see this frame's keys. Mouse and fingers both become `Touch` entries in
 * `fingers`, with `pointers` holding the system id at the same index. Pad buttons share the key
 * bitsets with the keyboard, so bindings treat them alike.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/input/input_map.h"
#include "platform/input/key_codes.h"
#include "platform/input/pad.h"

namespace qm {
namespace {

constexpr std::int64_t MOUSE_POINTER = std::numeric_limits<std::int64_t>::min();
constexpr float AXIS_EASE_RATE = 10;  // full travel in a tenth of a second

std::size_t indexOf(Key key) {
    return static_cast<std::size_t>(key);
}

template <class Binding>
std::size_t findBinding(std::span<const Binding> bindings, std::string_view name) {
    const auto found = std::ranges::find(bindings, name, &Binding::name);
    if (found == bindings.end()) throw std::invalid_argument(fmt::format("no input is named \"{}\"", name));
    return static_cast<std::size_t>(found - bindings.begin());
}

/// A laptop's touchpad reports fingers too, but speaks through the mouse.
bool isTouchpad(SDL_TouchID device) {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        // SDL numbers its two indirect kinds above the direct one. A device missing from the list
        // is taken for a touchscreen.
        if (SDL_GetTouchDevice(i) == device) return SDL_GetTouchDeviceType(device) > SDL_TOUCH_DEVICE_DIRECT;
    }
    return false;
}

std::string clipboardText() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    std::string line = text ? text.get() : "";
    // Line breaks and tabs vanish, so "a", newline, "b" pastes as "ab". The unsigned type matters:
    // as signed characters, the bytes of non-ASCII UTF-8 would be negative and vanish too.
    std::erase_if(line, [](unsigned char c) { return c < ' '; });
    return line;
}

}  // namespace

// `easedAxes` has one entry per axis binding, at the same index, and starts at rest.
Input::Input(Screen screen) : surface(screen), easedAxes(axisBindings().size()) {
    // Fingers and the mouse are merged here; the system's own imitations would make each count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Only a window, opened before this, turns Ctrl-C into a request to quit; tools and tests must simply stop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        logWarning("Game controllers are not available: {}", SDL_GetError());
}

Input::~Input() {
    // The pad must go while the controller subsystem is still running.
    pad.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void Input::attachWindow(std::function<Screen()> measure) {
    measureWindow = std::move(measure);
    surface = measureWindow();
    // Matches `textEntry`, which starts off; `setTextEntry` calls SDL only when that value
    // changes.
    SDL_StopTextInput();
}

void Input::poll(float realDelta) {
    beginFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    readPad();
    easeAxes(realDelta);
}

void Input::beginFrame() {
    happened = {};
    keysDown.reset();
    keysTyped.reset();
    typedText.clear();
    wheelTurn = {0, 0};
    // A lifted finger stays for the frame in which it ended and goes here. Going backwards, an
    // erase does not shift entries still to be visited, and both vectors lose the same index.
    for (std::size_t i = fingers.size(); i-- > 0;) {
        fingers[i].began = false;
        fingers[i].delta = {0, 0};
        if (fingers[i].ended) {
            fingers.erase(fingers.begin() + static_cast<std::ptrdiff_t>(i));
            pointers.erase(pointers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: happened.quit = true; break;
        case SDL_WINDOWEVENT: handleWindow(event); break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND: setMinimised(event.type == SDL_APP_WILLENTERBACKGROUND); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event); break;
        case SDL_TEXTINPUT:
            if (textEntry) typedText += event.text.text;
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouse(event); break;
        case SDL_MOUSEWHEEL: wheelTurn += Vec2{event.wheel.preciseX, event.wheel.preciseY}; break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event); break;
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            // A working pad is kept when another device comes or goes.
            if (!pad || !pad->connected()) pad = Pad::openFirst();
            break;
        default: break;
    }
}

void Input::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // A size of zero is ignored. The event's size serves when no window is attached;
            // otherwise the measurement below replaces it.
            if (event.window.data1 > 0 && event.window.data2 > 0)
                surface = {event.window.data1, event.window.data2, surface.dpi};
            [[fallthrough]];
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            if (measureWindow) surface = measureWindow();
            happened.resized = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: happened.focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            happened.focused = false;
            releaseEverything();
            break;
        case SDL_WINDOWEVENT_LEAVE: mousePosition.reset(); break;
        default: break;
    }
}

void Input::setMinimised(bool now) {
    // Minimising can be reported by both a window and an application event; only the first one
    // counts.
    if (std::exchange(minimised, now) == now) return;
    // There and back within one frame is no change.
    happened.paused = happened.paused ? std::nullopt : std::optional(now);
    if (now) releaseEverything();
}

void Input::handleKey(const SDL_Event& event) {
    usedLast = InputDevice::KeyboardAndMouse;
    const bool down = event.type == SDL_KEYDOWN;
    // Handled before the key lookup and also on repeats, so holding Ctrl-V pastes again.
    if (down && textEntry && event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL))
        typedText += clipboardText();
    const std::optional<Key> key = keyOfScanCode(event.key.keysym.scancode);
    if (!key) return;
    // Repeats count as typed but do not reach `setKey`, so they never look like a new press.
    if (down) keysTyped.set(indexOf(*key));
    if (!event.key.repeat) setKey(*key, down);
}

void Input::handleMouse(const SDL_Event& event) {
    const bool motion = event.type == SDL_MOUSEMOTION;
    const Vec2 points = motion ? Vec2{event.motion.x, event.motion.y} : Vec2{event.button.x, event.button.y};
    // SDL counts points from the top, the game pixels from the bottom: at 2 pixels per point and a
    // height of 1440, y = 100 becomes 1240.
    const Vec2 position{points.x * surface.pixelsPerPoint, surface.size().y - points.y * surface.pixelsPerPoint};
    mousePosition = position;
    // Moves the held touch on button events too, so that it ends where the button was released.
    Touch* touch = moveTo(MOUSE_POINTER, position);
    if (motion || (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT)) return;
    // One button at a time holds the mouse's touch. With left down, pressing right adds nothing,
    // and releasing right does not end it.
    if (event.type == SDL_MOUSEBUTTONDOWN && !touch) {
        usedLast = InputDevice::KeyboardAndMouse;
        mouseButton = event.button.button;
        land(MOUSE_POINTER, position);
    } else if (event.type == SDL_MOUSEBUTTONUP && touch && event.button.button == mouseButton) {
        touch->ended = true;
    }
}

void Input::handleFinger(const SDL_Event& event) {
    if (isTouchpad(event.tfinger.touchId)) return;
    usedLast = InputDevice::TouchScreen;
    mousePosition.reset();
    // SDL gives fingers as fractions from the top: 0.25 on a height of 720 becomes 540.
    const Vec2 position = Vec2{event.tfinger.x, 1 - event.tfinger.y} * surface.size();
    Touch* touch = moveTo(event.tfinger.fingerId, position);
    if (event.type == SDL_FINGERDOWN && !touch)
        land(event.tfinger.fingerId, position);
    else if (event.type == SDL_FINGERUP && touch)
        touch->ended = true;
}

void Input::land(std::int64_t pointer, Vec2 position) {
    // Takes the lowest free number: with 0 and 2 in use, the next finger is 1. One that ended in
    // this frame still occupies its number.
    int number = 0;
    while (std::ranges::count(fingers, number, &Touch::finger) != 0) ++number;
    fingers.push_back({.finger = number, .start = position, .position = position, .began = true});
    pointers.push_back(pointer);
}

Touch* Input::moveTo(std::int64_t pointer, Vec2 position) {
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        // Ended touches are skipped, so lifting and landing again within a frame makes a second
        // touch. Several movements in a frame add up in `delta`.
        if (Touch& touch = fingers[i]; pointers[i] == pointer && !touch.ended) {
            touch.delta += position - touch.position;
            touch.position = position;
            return &touch;
        }
    }
    return nullptr;
}

void Input::setKey(Key key, bool down) {
    // A press and release within one frame leaves `keysDown` set and `keysHeld` clear, which is
    // why `held` asks both.
    if (down && !keysHeld[indexOf(key)]) keysDown.set(indexOf(key));
    keysHeld[indexOf(key)] = down;
}

void Input::releaseEverything() {
    // Stops short of the pad's buttons, which `readPad` sets anew in each poll. Keyboard releases
    // may go unreported while the window is out of focus, and a key would stay stuck.
    for (std::size_t i = 0; i < indexOf(padButton(0)); ++i) keysHeld.reset(i);
    for (Touch& touch : fingers) {
        if (!touch.ended) touch.ended = touch.cancelled = true;
    }
}

void Input::readPad() {
    // Without a pad the blank state releases its buttons and centres its axes.
    const PadState state = pad ? pad->read() : PadState{};
    if (state.buttons.any() || state.axes != PadState().axes) usedLast = InputDevice::Pad;
    padAxes = state.axes;
    for (int i = 0; i < PAD_BUTTON_COUNT; ++i) setKey(padButton(i), state.buttons[i]);
}

// Moves each axis towards its raw value by at most `step`. A frame of 0.025 s gives a step of
// 0.25, so a held key runs 0.25, 0.5, 0.75, 1. Turning from 1 to -1 drops to 0 first and yields
// -0.25 in the same frame. Pad axes take their value at once.
void Input::easeAxes(float realDelta) {
    const float step = AXIS_EASE_RATE * realDelta;
    for (std::size_t i = 0; i < easedAxes.size(); ++i) {
        const AxisBinding& binding = axisBindings()[i];
        const float target = axisRaw(binding.name);
        const float from = easedAxes[i] * target < 0 ? 0 : easedAxes[i];  // turning round starts from the middle
        const bool arrives = binding.padAxis >= 0 || std::abs(target - from) <= step;
        easedAxes[i] = arrives ? target : from + std::copysign(step, target - from);
    }
}

bool Input::held(Key key) const {
    return keysHeld[indexOf(key)] || wentDown(key);
}

bool Input::wentDown(Key key) const {
    return keysDown[indexOf(key)];
}

bool Input::claim(Key key) {
    const bool pressed = wentDown(key);
    // Only the press is taken: `held` stays true while the key remains down.
    keysDown.reset(indexOf(key));
    return pressed;
}

bool Input::typed(Key key) const {
    return keysTyped[indexOf(key)];
}

bool Input::buttonDown(std::string_view name) const {
    const ButtonBinding& binding = buttonBindings()[findBinding(buttonBindings(), name)];
    return !textEntry && std::ranges::any_of(binding.keys, [this](Key key) { return wentDown(key); });
}

float Input::axis(std::string_view name) const {
    return easedAxes[findBinding(axisBindings(), name)];
}

float Input::axisRaw(std::string_view name) const {
    const AxisBinding& binding = axisBindings()[findBinding(axisBindings(), name)];
    if (binding.padAxis >= 0) return padAxes[static_cast<std::size_t>(binding.padAxis)];
    // Opposite keys held together cancel out to 0. During text entry both sides give 0, so a
    // keyboard axis eases back to rest.
    const auto pull = [this](const std::vector<Key>& keys) {
        return !textEntry && std::ranges::any_of(keys, [this](Key key) { return held(key); }) ? 1.0f : 0.0f;
    };
    return pull(binding.positive) - pull(binding.negative);
}

bool Input::hasPad() const {
    return pad != nullptr;
}

void Input::claim(int finger) {
    // Claims add up: claiming one finger leaves earlier claims on others in place.
    for (Touch& touch : fingers) touch.claimed = touch.claimed || touch.finger == finger;
}

void Input::setTextEntry(bool on) {
    // The new value is stored even without a window, where only the SDL calls are skipped.
    if (std::exchange(textEntry, on) == on || !measureWindow) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace qm
