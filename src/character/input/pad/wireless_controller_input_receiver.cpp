/*
 * Polls the pad each frame and turns its raw state into calls on the screen's
 * WirelessControllerInputBindings. Buttons go through a table of method pointers indexed by button
 * number and yield down and held calls. Both sticks and the directional pad share driveStick(),
 * each with its own calls, threshold and flag. That flag, kept from frame to frame, is what tells
 * the start of a push from its continuation and its end.
 */
#include "character/input/pad/wireless_controller_input_receiver.h"

#include <utility>

#include <fmt/format.h>

#include "character/input/pad/wireless_controller_input_bindings.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"

namespace qm {
namespace {

using Bindings = WirelessControllerInputBindings;

// The pointers name virtual methods, so a call through them reaches the override of the screen's
// own bindings.
struct ButtonCalls {
    void (Bindings::*down)();
    void (Bindings::*pressed)();
};

/// By the button's number. The last six repeat earlier ones, for pads that count their buttons differently.
constexpr ButtonCalls BUTTONS[PAD_BUTTON_COUNT] = {
    {&Bindings::Button4Down, &Bindings::Button4Pressed},   {&Bindings::Button3Down, &Bindings::Button3Pressed},
    {&Bindings::Button1Down, &Bindings::Button1Pressed},   {&Bindings::Button2Down, &Bindings::Button2Pressed},
    {&Bindings::ButtonLBDown, &Bindings::ButtonLBPressed}, {&Bindings::ButtonRBDown, &Bindings::ButtonRBPressed},
    {&Bindings::ButtonADown, &Bindings::ButtonAPressed},   {&Bindings::ButtonBDown, &Bindings::ButtonBPressed},
    {&Bindings::ButtonLTDown, &Bindings::ButtonLTPressed}, {&Bindings::ButtonRTDown, &Bindings::ButtonRTPressed},
    {&Bindings::ButtonLBDown, &Bindings::ButtonLBPressed}, {&Bindings::ButtonRBDown, &Bindings::ButtonRBPressed},
    {&Bindings::Button2Down, &Bindings::Button2Pressed},   {&Bindings::Button3Down, &Bindings::Button3Pressed},
    {&Bindings::Button4Down, &Bindings::Button4Pressed},   {&Bindings::Button1Down, &Bindings::Button1Pressed},
};

// A push that lasts a single frame gets start and then stop, with no move between them.
struct StickCalls {
    void (Bindings::*start)(Vec2);
    void (Bindings::*move)(Vec2);
    void (Bindings::*stop)(Vec2);
};

constexpr StickCalls LEFT_STICK{&Bindings::LeftStickMoveStart, &Bindings::LeftStickMove, &Bindings::LeftStickStop};
constexpr StickCalls RIGHT_STICK{&Bindings::RightStickMoveStart, &Bindings::RightStickMove, &Bindings::RightStickStop};
constexpr StickCalls DIRECTIONAL_PAD{&Bindings::DpadArrowDown, &Bindings::DpadArrowPressed, &Bindings::DPadReturn};

// Used for the diagnostics alone. The names count from 1 and the indices from 0, so "Axis 1" is
// axisInput[0].
constexpr const char* AXIS_NAMES[PAD_AXIS_COUNT] = {"Axis 1", "Axis 2", "Axis 3", "Axis 4", "Axis 5", "Axis 6"};

/// The highest-numbered button that passes the test: only one acts in a frame.
std::optional<int> lastButton(bool (Input::*test)(Key) const) {
    // Counting down makes the first match the highest: with 0 and 5 held, 5 is returned and 0 gets
    // no call. Down and held are looked up separately, so they can differ: pressing 0 while 5 is
    // held calls down for 0 and pressed for 5.
    for (int number = PAD_BUTTON_COUNT - 1; number >= 0; --number) {
        if ((input().*test)(padButton(number))) return number;
    }
    return std::nullopt;
}

void driveStick(Bindings& bindings, const StickCalls& calls, Vec2 value, float threshold, bool& moving) {
    // Each axis is tested by itself, so the dead zone is a square: at a threshold of 0.2, (0.15,
    // 0.15) is at rest although its length is 0.21. A value exactly at the threshold is at rest
    // too.
    const bool deflected = std::abs(value.x) > threshold || std::abs(value.y) > threshold;
    // Stores the new state and hands back the old one, as the choice below needs both.
    const bool wasMoving = std::exchange(moving, deflected);
    if (deflected) {
        (bindings.*(wasMoving ? calls.move : calls.start))(value);
    } else if (wasMoving) {
        (bindings.*calls.stop)(value);
    }
}

}  // namespace

void WirelessControllerInputReceiver::describe(Type<WirelessControllerInputReceiver>& type) {
    using Self = WirelessControllerInputReceiver;
    type.field("inputBindings", &Self::inputBindings)
        .field("leftStickDisableThreshold", &Self::leftStickDisableThreshold)
        .field("rightStickDisableThreshold", &Self::rightStickDisableThreshold)
        .field("showDebugGUI", &Self::showDebugGUI)
        .stepOrder(-50);  // before the dog's own step, so that it answers in the same frame
}

void WirelessControllerInputReceiver::onFrame() {
    // Copied before anything else, since the diagnostics and the sticks both read axisInput.
    for (int i = 0; i < PAD_AXIS_COUNT; ++i) axisInput[i] = input().padAxis(i);
    const std::optional<int> currentButton = lastButton(&Input::wentDown);
    const std::optional<int> pressedButton = lastButton(&Input::held);
    if (showDebugGUI) showDiagnostics(pressedButton);

    // inputBindings has to be set before the first frame, as it is used without a test.
    Bindings& bindings = *inputBindings;
    // In the frame that a button goes down it gets both calls, down before pressed.
    if (currentButton) (bindings.*BUTTONS[*currentButton].down)();
    if (pressedButton) (bindings.*BUTTONS[*pressedButton].pressed)();
    driveStick(bindings, LEFT_STICK, {axisInput[0], axisInput[1]}, leftStickDisableThreshold, leftStickMoving);
    driveStick(bindings, RIGHT_STICK, {axisInput[2], axisInput[3]}, rightStickDisableThreshold, rightStickMoving);
    // With a threshold of 0, any value other than 0 counts as a push.
    driveStick(bindings, DIRECTIONAL_PAD, {axisInput[4], axisInput[5]}, 0, dPadMoving);
}

void WirelessControllerInputReceiver::showDiagnostics(std::optional<int> pressedButton) {
    // Created at the first use and kept for later frames; it is not loaded while showDebugGUI
    // stays off.
    if (!diagnostics) diagnostics = instantiate(Prefab{"pad_diagnostics"});
    const std::vector<Ref<Label>> lines = diagnostics->getAllInChildren<Label>();
    // The prefab needs a label for the button, first, and then one for each axis in order; at()
    // throws if there are too few.
    lines.at(0)->setText(fmt::format("Pressed Button : {}", pressedButton ? enumName(padButton(*pressedButton)) : ""));
    for (int i = 0; i < PAD_AXIS_COUNT; ++i)
        lines.at(i + 1)->setText(fmt::format("{} : {:.3f}", AXIS_NAMES[i], axisInput[i]));
}

}  // namespace qm
