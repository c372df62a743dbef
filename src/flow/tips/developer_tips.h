#pragma once

#include "gui/popups/popup_callback_manager.h"
#include "platform/scene/component.h"

namespace qm {

class PopupController;

/// For developers: runs the tip box through its cases in the first twenty seconds of a scene.
class TestTip : public Component {
public:
    static void describe(Type<TestTip>& type);

private:
    void onStart() override { startRoutine(showSamples()); }
    Routine showSamples();

    Ref<PopupController> popupController;
};

/// For developers: calls back, three seconds later, whatever it is handed.
class TestDelegateReceiver : public Component {
public:
    void receive(PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args);

private:
    Routine callLater(PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args);
};

/// For developers: hands two callbacks that log their arguments to a receiver.
class TestDelegate : public Component {
public:
    static void describe(Type<TestDelegate>& type);

private:
    void onStart() override { startRoutine(handOver()); }
    Routine handOver();

    Ref<TestDelegateReceiver> receiver;
};

}  // namespace qm
