/*
 * Declares the message popup and the results it can show.
 */
#pragma once

#include "platform/scene/component.h"

namespace qm {

class Label;
class PanelAnimationInfo;

/// Tells the player how an account operation ended.
class ValidationPopup : public Component {
public:
    // The values index TEXT_KEYS, so passwordTooShort, being 2, selects the third text. Add or
    // move a value only together with its text.
    enum class ValidationResponse {
        emailIncorrect,
        emailNotRegistered,
        passwordTooShort,
        passwordDoNotMatch,
        passwordIncorrect,
        accountAlreadyExists,
        userDoesntExist,
        checkEmailPassword,
        registrationSuccess,
        signInSuccess,
        sessionNotFound,
        sessionExpired,
        loggedOutByOtherUser,
        internetConnectionError,
        universalError,
        passwordFormatInvalid,
    };

    static void describe(Type<ValidationPopup>& type);

    void showText(ValidationResponse response);
    void showPopup(bool show);
    void okPressed();
    void hidePopup() { showPopup(false); }

private:
    Ref<Label> popupText;
    Ref<PanelAnimationInfo> panelAnimation;
    // Starts as a failure, so okPressed before a first message merely hides the popup.
    ValidationResponse lastResponse = ValidationResponse::emailIncorrect;
};

}  // namespace qm
