/*
 * Turns the result of an account operation into a localised message and shows it. The result is
 * remembered until the player confirms, because a successful sign-in has a follow-up step in the
 * cloud prefs.
 */
#include "backend/account/validation_popup.h"

#include "backend/cloud_prefs_manager.h"
#include "gui/panels/panel_animation_info.h"
#include "platform/realtime/realtime.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/localization.h"

namespace qm {
namespace {

/// In the order of `ValidationResponse`.
constexpr const char* TEXT_KEYS[] = {
    "email address is incorrect",
    "given email address has not been registered",
    "password should be at least 6 characters long",
    "passwords do not match",
    "password incorrect",
    "This email address is already taken!",
    "account does not exist",
    "Check your email for new password",
    "account has been created",
    "successfully logged in as",
    "Connection errror. Restart the app and try again later.",
    "Session expired. Restart the app and try again later.",
    "Yo're logged in on another device. Plaese logout.",
    "Network error. Check your internet connection and try again later.",
    "Something went wrong. Please try again later",
    "password format invalid",
};

}  // namespace

void ValidationPopup::describe(Type<ValidationPopup>& type) {
    type.field("popupText", &ValidationPopup::popupText)
        .field("panelAnimation", &ValidationPopup::panelAnimation)
        .method("okPressed", &ValidationPopup::okPressed)
        .method("hidePopup", &ValidationPopup::hidePopup);
}

void ValidationPopup::showText(ValidationResponse response) {
    // Kept for okPressed, which has no other way to know which message is being confirmed.
    lastResponse = response;
    // A value outside the table leaves the previous text in place, though the popup still opens.
    if (const auto index = static_cast<std::size_t>(response); index < std::size(TEXT_KEYS)) {
        std::string text = localize(TEXT_KEYS[index]);
        // The player name goes before the registration text and after the sign-in text. The
        // session sets it to the address before raising either event, so it is current here.
        if (response == ValidationResponse::registrationSuccess) text = realtime().playerName + ' ' + text;
        if (response == ValidationResponse::signInSuccess) text += realtime().playerName;
        popupText->setText(text);
    }
    showPopup(true);
}

void ValidationPopup::showPopup(bool show) {
    panelAnimation->Animate(show, false);
}

// Only a confirmed sign-in notifies the cloud prefs; hidePopup on its own closes without doing so.
void ValidationPopup::okPressed() {
    if (lastResponse == ValidationResponse::signInSuccess) {
        CloudPrefsManager::Instance()->okButtonClickedAfterSuccessfulSingIn();
    }
    hidePopup();
}

}  // namespace qm
