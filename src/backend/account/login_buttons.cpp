/*
 * Polls the connection and the email session each frame and shows either the login or the logout
 * button accordingly.
 */
#include "backend/account/login_buttons.h"

#include "backend/brain_cloud_connect.h"
#include "backend/connection_checker.h"
#include "platform/scene/type.h"

namespace qm {

void LoginButtonController::describe(Type<LoginButtonController>& type) {
    type.field("button", &LoginButtonController::button);
}

void LoginButtonController::onFrame() {
    if (ConnectionChecker::isConnectedToInternet()) button->setActive(!BrainCloudConnect::hasEmailSession());
}

void LogoutButtonController::describe(Type<LogoutButtonController>& type) {
    type.field("button", &LogoutButtonController::button).method("Logout", &LogoutButtonController::Logout);
}

// The button is not touched here; onFrame hides it once the session no longer counts as an email
// session.
void LogoutButtonController::Logout() {
    BrainCloudConnect::Instance()->Logout();
}

void LogoutButtonController::onFrame() {
    if (ConnectionChecker::isConnectedToInternet()) button->setActive(BrainCloudConnect::hasEmailSession());
}

}  // namespace qm
