#pragma once

#include <string_view>

#include "platform/core/math.h"
#include "platform/input/key.h"

/// Puts events into the system's queue, as devices would; the game sees them in its next frame. Positions are pixels
/// from the bottom-left corner. An `Input` must exist.
namespace qm::feed {

void keyDown(Key key);
void keyUp(Key key);
void text(std::string_view utf8);

void mouseMove(Vec2 position);
void mouseDown(Vec2 position);
void mouseUp(Vec2 position);
void wheel(Vec2 notches);

/// `id` tells fingers apart; any number will do.
void fingerDown(int id, Vec2 position);
void fingerMove(int id, Vec2 position);
void fingerUp(int id, Vec2 position);

void resize(int width, int height);
void minimise();
void restore();
void focus(bool gained);
void quit();

/// A game controller that is plugged in for as long as this lives. Right and up are positive.
class VirtualPad {
public:
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void leftStick(Vec2 tilt);
    void rightStick(Vec2 tilt);
    void directionalPad(Vec2 direction);
    /// One of `Key::Joystick1Button0` to `Key::Joystick1Button11`.
    void set(Key button, bool down);

private:
    int instance = -1;
};

}  // namespace qm::feed
