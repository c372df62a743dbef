/*
 * Plays fixed samples through the tip box and through delayed callbacks, so that a developer can
 * watch them. One component sends a timed list of tips; another hands callbacks with sample levels
 * to a receiver, which runs them later and so shows that the arguments outlive the call.
 */
#include "flow/tips/developer_tips.h"

#include "gui/popups/popup_controller.h"
#include "platform/core/log.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

struct SampleTip {
    float wait;
    bool isTimeChallenge;
    bool closeWithOk;
    const char* text;
    float autoFadeDuration = 0;
};

// Each wait counts from the tip before, so they are sent at 2, 10, 16, 17, 18 and 19 seconds. If
// nobody answers the challenge of second 16, it still holds the box when the next two arrive.
constexpr SampleTip SAMPLE_TIPS[] = {
    {2, false, true, "This tip hides by itself", 4},
    {8, false, true, "This tip stays"},
    {6, true, false, "A challenge takes its place"},
    {1, false, true, "This tip is dropped"},
    {1, false, true, "So is this one"},
    {1, true, true, "Another challenge gets through"},
};

// Works only for arguments that hold LevelParams, as std::get throws on another type.
void logArguments(const PopupArgs& args) {
    for (const auto& argument : args) logInfo("TestDelegate: {}", std::get<LevelParams>(argument).makeString());
}

PopupArgs sampleArguments(int number) {
    return {LevelParams{PrefsKeys::LevelType::House, number, 0}, LevelParams{PrefsKeys::LevelType::Garden, number, 0}};
}

}  // namespace

void TestTip::describe(Type<TestTip>& type) {
    type.field("popupController", &TestTip::popupController);
}

Routine TestTip::showSamples() {
    for (const SampleTip& tip : SAMPLE_TIPS) {
        co_await seconds(tip.wait);
        popupController->showTip(tip.isTimeChallenge, tip.closeWithOk, tip.text, tip.autoFadeDuration, nullptr, {});
    }
}

void TestDelegateReceiver::receive(PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args) {
    startRoutine(callLater(callbackMethod, std::move(args)));
}

// The arguments are taken by value, so the routine owns them when receive() has long returned.
Routine TestDelegateReceiver::callLater(PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args) {
    co_await seconds(3);
    callbackMethod(args);
}

void TestDelegate::describe(Type<TestDelegate>& type) {
    type.field("receiver", &TestDelegate::receiver);
}

// Handed over at seconds 1 and 5, the callbacks run at about 4 and 8.
Routine TestDelegate::handOver() {
    co_await seconds(1);
    receiver->receive(logArguments, sampleArguments(0));
    co_await seconds(4);
    receiver->receive(logArguments, sampleArguments(1));
}

}  // namespace qm
