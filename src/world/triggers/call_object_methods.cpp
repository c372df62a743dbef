/*
 * Sends a list of messages at creation, at start or after a delay, whichever the flags select
 * first in that order. The mode check guards these automatic sends only; a direct call to
 * `sendMessages` sends every time.
 */
#include "world/triggers/call_object_methods.h"

#include "flow/game_state.h"
#include "platform/scene/type.h"
#include "world/triggers/receivers.h"

namespace qm {

void CallObjectMethods::ReceiverData::describe(Record<ReceiverData>& record) {
    record.field("receiver", &ReceiverData::receiver).field("method", &ReceiverData::method);
}

void CallObjectMethods::describe(Type<CallObjectMethods>& type) {
    type.field("runOnlyOnMultiplayer", &CallObjectMethods::runOnlyOnMultiplayer)
        .field("runOnAwake", &CallObjectMethods::runOnAwake)
        .field("runOnStart", &CallObjectMethods::runOnStart)
        .field("runAfterTime", &CallObjectMethods::runAfterTime)
        .field("receiverData", &CallObjectMethods::receiverData)
        .method("sendMessages", &CallObjectMethods::sendMessages);
}

void CallObjectMethods::validate() const {
    checkMessages(receiverData);
}

bool CallObjectMethods::appliesToThisMode() const {
    return GameState::MultiplayerMode() || !runOnlyOnMultiplayer;
}

void CallObjectMethods::onCreate() {
    if (runOnAwake && appliesToThisMode()) sendMessages();
}

void CallObjectMethods::onStart() {
    // `runOnAwake` had its turn in `onCreate`. Without this return, `runOnStart`, which is on by
    // default, would send the messages a second time.
    if (runOnAwake || !appliesToThisMode()) return;
    if (runOnStart) {
        sendMessages();
    } else if (runAfterTime > 0) {
        // Reached only with `runOnStart` off; a delay of 0 then sends nothing by itself.
        invoke(&CallObjectMethods::sendMessages, runAfterTime);
    }
}

void CallObjectMethods::sendMessages() {
    sendToAll(receiverData, object());
}

}  // namespace qm
