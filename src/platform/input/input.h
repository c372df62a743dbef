#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/service.h"
#include "platform/input/key.h"
#include "platform/input/touch.h"

union SDL_Event;

namespace qm {

class Pad;

/// The surface that the game is shown on.
struct Screen {
    static constexpr float DEFAULT_DPI = 160;

    int width = 1280;  ///< pixels
    int height = 720;
    float dpi = DEFAULT_DPI;
    float pixelsPerPoint = 1;  ///< above 1 where the mouse moves in coarser units than pixels

    Vec2 size() const { return {width, height}; }
    /// On-screen controls are laid out on a virtual screen that is 720 units high.
    float pixelsPerUnit() const { return size().y / 720; }
};

/// What happened to the application's window in one frame.
struct WindowEvents {
    bool quit = false;
    bool resized = false;
    std::optional<bool> paused;   ///< minimised (true) or restored (false)
    std::optional<bool> focused;  ///< gained (true) or lost (false) the keyboard
};

enum class InputDevice { KeyboardAndMouse, TouchScreen, Pad };

/// Drains the system's event queue once a frame and answers questions about that frame.
class Input : public Service<Input> {
public:
    /// `screen` holds for as long as no window is attached.
    explicit Input(Screen screen = {});
    ~Input();

    /// Takes the screen from a window: now, and whenever the window changes.
    void attachWindow(std::function<Screen()> measure);
    /// Starts a frame: reads all waiting events. `realDelta` drives the smoothing of axes.
    void poll(float realDelta);

    const Screen& screen() const { return surface; }
    const WindowEvents& windowEvents() const { return happened; }

    bool held(Key key) const;  ///< also in the frame of a press too short to last until its end
    bool wentDown(Key key) const;
    /// Like `wentDown`, and again as the keyboard repeats: for editing text.
    bool typed(Key key) const;
    /// Like `wentDown`, but takes the press, so that nobody else sees it go down.
    bool claim(Key key);

    /// "Jump", "Attack", "Interact" and "Pause" (see input_map.h). An unknown name throws.
    bool buttonDown(std::string_view name) const;
    /// "HorizontalMain", "VerticalMain" and the pad's "Axis 1" to "Axis 6", in
    /// -1..1. Keys ease in and out. An unknown name throws.
    float axis(std::string_view name) const;
    float axisRaw(std::string_view name) const;
    /// The pad's axis of that number from 0, as "Axis 1" to "Axis 6" read it, without looking the name up.
    float padAxis(int number) const { return padAxes.at(static_cast<std::size_t>(number)); }
    bool hasPad() const;
    /// What the player pressed or pushed last.
    InputDevice lastDevice() const { return usedLast; }

    /// Fingers that are down or lifted in this frame, in the order they landed.
    std::span<const Touch> touches() const { return fingers; }
    /// Keeps a touch from making gestures. Controls call it in the frame that a finger lands on them.
    void claim(int finger);
    /// Where the mouse points; nothing while it is outside the window or fingers are in use.
    std::optional<Vec2> hover() const { return mousePosition; }
    /// Notches that the wheel turned in this frame; up and right are positive.
    Vec2 wheel() const { return wheelTurn; }

    /// While on, `text` reports typing, a phone shows its keyboard, and keys feed no named button or axis.
    void setTextEntry(bool on);
    /// The UTF-8 text typed or pasted in this frame.
    const std::string& text() const { return typedText; }

private:
    void beginFrame();
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void readPad();
    void easeAxes(float realDelta);
    void setMinimised(bool now);

    void setKey(Key key, bool down);
    void releaseEverything();
    void land(std::int64_t pointer, Vec2 position);
    Touch* moveTo(std::int64_t pointer, Vec2 position);

    Screen surface;
    std::function<Screen()> measureWindow;
    WindowEvents happened;
    bool minimised = false;
    InputDevice usedLast = InputDevice::KeyboardAndMouse;

    std::bitset<KEY_COUNT> keysHeld, keysDown, keysTyped;
    std::vector<float> easedAxes;
    std::unique_ptr<Pad> pad;
    std::array<float, PAD_AXIS_COUNT> padAxes{};

    std::vector<Touch> fingers;
    std::vector<std::int64_t> pointers;  // the system's id of each entry of `fingers`
    std::optional<Vec2> mousePosition;
    int mouseButton = 0;  // the one that holds the mouse's touch down
    Vec2 wheelTurn{};

    bool textEntry = false;
    std::string typedText;
};

inline Input& input() {
    return Input::get();
}

}  // namespace qm
