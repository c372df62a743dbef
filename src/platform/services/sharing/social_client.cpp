/*
 * Answers requests to sign in, post and load with events, raised from posted tasks or from the
 * answer of a dialog. `logIn` decides `loggedIn`, on which `post` and both loaders depend.
 */
#include "platform/services/sharing/social_client.h"

#include <utility>

#include "platform/scene/runtime.h"
#include "platform/services/device.h"
#include "platform/services/sharing/service_dialog.h"
#include "platform/widgets/localization.h"

namespace qm {

void SocialClient::initialize() {
    runtime().post([this] {
        // Repeated calls post a task each, but only the first to run finds `ready` false and
        // raises the event.
        if (!std::exchange(ready, true)) initialized();
    });
}

void SocialClient::logIn() {
    if (std::exchange(loggingIn, true)) return;
    if (!device().online) return runtime().post([this] { finishLogIn(false); });
    takeFocus();
    ServiceDialog::ask({"outbox title social", "yes", localize("outbox sign in"), nullptr}, [this](bool confirmed) {
        // The focus comes back first, so handlers of the result run after those of `focusChanged`.
        focusChanged(true);
        finishLogIn(confirmed);
    });
}

void SocialClient::takeFocus() {
    runtime().post([this] { focusChanged(false); });
}

void SocialClient::finishLogIn(bool succeeded) {
    // Cleared before the event, so that a handler may start another attempt at once.
    loggingIn = false;
    loggedIn = succeeded;
    (succeeded ? authenticationSucceeded : authenticationFailed)();
}

void SocialClient::post(const Post& post) {
    if (!loggedIn || !device().online) return runtime().post([this] { postFailed(); });
    takeFocus();
    outbox().offer(Outbox::Channel::social, post, [this](Outbox::Outcome outcome) {
        focusChanged(true);
        if (outcome == Outbox::Outcome::Failed) return postFailed();
        postSucceeded(outcome == Outbox::Outcome::Sent ? R"({"posted": true})" : R"({"cancelled": true})");
    });
}

void SocialClient::loadUserData() {
    // `loggedIn` is read when the task runs, so a sign-in that finishes in between still counts.
    runtime().post([this] { loggedIn ? userDataLoaded(userId()) : userDataFailed(); });
}

void SocialClient::loadFriends(int) {
    runtime().post([this] { loggedIn ? friendsLoaded({}) : friendsFailed(); });
}

}  // namespace qm
