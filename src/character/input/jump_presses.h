#pragma once

namespace qm {

class InputController;

/// Turns the presses of one jump control into jumps: the second of a quick pair is a double jump, and a third a plain
/// one again.
class JumpPresses {
public:
    static constexpr float DEFAULT_WINDOW = 0.3f;

    /// `window` is in seconds of game time.
    void press(InputController& controller, float window);

private:
    static constexpr double NEVER = -50;

    double lastJumpTime = NEVER;
};

}  // namespace qm
