/*
 * Drives the account popups of the main menu. A press opens or closes panels, or hands the typed
 * credentials to the session, which answers later, or at once for a refused input, through its
 * events. The OUTCOMES table maps those events to a message in the validation popup and says
 * whether the forms close. The session outlives this component, so the subscriptions made in
 * onStart are taken back on destruction. Panels are swapped by helpers that also move the account
 * panel, which makes the order of some calls matter.
 */
#include "backend/account/authenticatation_popup_controller.h"

#include "backend/account/account_forms.h"
#include "backend/account/credential_rules.h"
#include "backend/brain_cloud_connect.h"
#include "backend/connection_checker.h"
#include "gui/overlay/info_feedback.h"
#include "gui/panels/panel_animation_info.h"
#include "platform/cloud/cloud.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/label.h"
#include "platform/widgets/localization.h"

namespace qm {
namespace {

using enum ValidationPopup::ValidationResponse;

// Pairs a session event, held as a pointer to member so that the table needs no session object,
// with the message it leads to.
struct Outcome {
    SessionEvent BrainCloudConnect::*event;
    ValidationPopup::ValidationResponse response;
    bool closesForms = false;
};

// Only the three successes close the forms; after a failure they stay open for another try.
// Different events may share a message, as EmailNotRegisteredEvent and MissingIdentityLogin do.
// Differing passwords have no row, because registerOkPressed finds them before the session is
// asked.
constexpr Outcome OUTCOMES[] = {
    {&BrainCloudConnect::InvalidEmailEvent, emailIncorrect},
    {&BrainCloudConnect::PasswordTooShortEvent, passwordTooShort},
    {&BrainCloudConnect::InvalidPasswordFormatEvent, passwordFormatInvalid},
    {&BrainCloudConnect::WrongPasswordEvent, passwordIncorrect},
    {&BrainCloudConnect::OnEmailAlreadyTakenEvent, accountAlreadyExists},
    {&BrainCloudConnect::UserDoesNotExistEvent, userDoesntExist},
    {&BrainCloudConnect::OnRegistrationCompletedEvent, registrationSuccess, true},
    {&BrainCloudConnect::OnLoginFirstTimeCompletedEvent, signInSuccess, true},
    {&BrainCloudConnect::EmailNotRegisteredEvent, emailNotRegistered},
    {&BrainCloudConnect::PasswordResetSuccessEvent, checkEmailPassword, true},
    {&BrainCloudConnect::LoggedOutByOtherLogin, loggedOutByOtherUser},
    {&BrainCloudConnect::SessionExpired, sessionExpired},
    {&BrainCloudConnect::InternetConnectionError, internetConnectionError},
    {&BrainCloudConnect::MissingIdentityLogin, emailNotRegistered},
    {&BrainCloudConnect::MissingIdentityRegister, accountAlreadyExists},
    {&BrainCloudConnect::SessionNotFound, sessionNotFound},
    {&BrainCloudConnect::UniversalError, universalError},
};

// The field has to be saved first, since the text is read back from prefs under the field's own
// key. The result is normalised, while the stored text is left as the field wrote it.
std::string savedAddressOf(const TextInput& field) {
    field.save();
    return normalisedAddress(prefs().getString(field.saveAs()));
}

}  // namespace

void AuthenticatationPopupController::describe(Type<AuthenticatationPopupController>& type) {
    using Self = AuthenticatationPopupController;
    type.field("popupBackground", &Self::popupBackground)
        .field("accountSettingsPopup", &Self::accountSettingsPopup)
        .field("logoutPopup", &Self::logoutPopup)
        .field("logoutConfirmationPopup", &Self::logoutConfirmationPopup)
        .field("signInConfirmationPopup", &Self::signInConfirmationPopup)
        .field("registerPopup", &Self::registerPopup)
        .field("signInPopup", &Self::signInPopup)
        .field("validationPopup", &Self::validationPopup)
        .field("logoutPopupEmail", &Self::logoutPopupEmail)
        .field("signInButtonLabel", &Self::signInButtonLabel)
        .method("showPopup", &Self::showPopup)
        .method("closePressed", &Self::closePressed)
        .method("registerPressed", &Self::registerPressed)
        .method("registerClosePressed", &Self::registerClosePressed)
        .method("registerOkPressed", &Self::registerOkPressed)
        .method("signInPressed", &Self::signInPressed)
        .method("signInConfirmationPopupYesPressed", &Self::signInConfirmationPopupYesPressed)
        .method("signInConfirmationPopupNoPressed", &Self::signInConfirmationPopupNoPressed)
        .method("signInClosePressed", &Self::signInClosePressed)
        .method("signInOkPressed", &Self::signInOkPressed)
        .method("OnResetPassword", &Self::OnResetPassword)
        .method("logoutPressed", &Self::logoutPressed)
        .method("logoutClosePressed", &Self::logoutClosePressed)
        .method("logoutPopupYesPressed", &Self::logoutPopupYesPressed)
        .method("logoutPopupNoPressed", &Self::logoutPopupNoPressed);
}

std::string AuthenticatationPopupController::ConvertEmailStringToProper(const std::string& rawString) {
    return normalisedAddress(rawString);
}

// The session must be fetched before the listeners are added, and the placeholders localised
// before a form is shown, because the form helpers reuse them.
void AuthenticatationPopupController::onStart() {
    session = BrainCloudConnect::Instance();
    isEmailAuthenticated = session->IsEmailAuthenticated();
    signInButtonLabel->setKey(isEmailAuthenticated ? "logged" : "sign in");
    emailAddressLabelDefaultText = localize("Enter e-mail address");
    passwordLabelDefaultText = localize("Enter password");
    confirmPasswordLabelDefaultText = localize("Confirm password");
    addListenersToBCConnect();
    showAccountSettingsPopup(false);
}

// The flag sits on the session, so a repeated call does not subscribe twice and show a result
// twice.
void AuthenticatationPopupController::addListenersToBCConnect() {
    if (session->ListenersAdded()) return;
    for (const Outcome& outcome : OUTCOMES) {
        (*session.*outcome.event).subscribe(this, [this, &outcome] {
            // Capturing the row by reference is sound because OUTCOMES has static storage and
            // outlives the subscriptions.
            if (outcome.closesForms) closeForms();
            showResult(outcome.response);
        });
    }
    session->OnEmailAuthenticatedStateEvent.subscribe(this,
                                                      &AuthenticatationPopupController::SetEmailAuthenticatedState);
    session->setListenersAdded(true);
}

// Also runs on destruction, when session is still null if onStart was not reached. Clearing the
// flag lets the next controller subscribe.
void AuthenticatationPopupController::removeListenersFromBCConnect() {
    if (!session || !session->ListenersAdded()) return;
    for (const Outcome& outcome : OUTCOMES) (*session.*outcome.event).unsubscribe(this);
    session->OnEmailAuthenticatedStateEvent.unsubscribe(this);
    session->setListenersAdded(false);
}

void AuthenticatationPopupController::SetEmailAuthenticatedState() {
    signInButtonLabel->setKey("logged");
}

// Both session events and local refusals end here, so the loading bar disappears whichever way an
// attempt ends.
void AuthenticatationPopupController::showResult(Response response) {
    InfoFeedback::Instance()->hideLoading();
    validationPopup->showText(response);
}

void AuthenticatationPopupController::closeForms() {
    showSigninPopup(false);
    showRegisterPopup(false);
    // Has to come last: closing either form brings the account panel back, and this hides it again
    // together with the background.
    showAccountSettingsPopup(false);
}

// Offline shows an error, an email session leads to the logout panel, and otherwise the account
// panel opens. A missing cloud session is requested on the way, without waiting for the reply.
void AuthenticatationPopupController::showPopup() {
    if (!ConnectionChecker::isConnectedToInternet()) return validationPopup->showText(internetConnectionError);
    isEmailAuthenticated = session->IsEmailAuthenticated();
    if (isEmailAuthenticated) return showLogoutPopup(true);
    if (!cloud().isAuthenticated()) session->TryAuthenticate();
    showAccountSettingsPopup(true);
}

void AuthenticatationPopupController::registerOkPressed(Ref<TextInput> email, Ref<TextInput> password,
                                                        Ref<TextInput> confirmation) {
    InfoFeedback::Instance()->showLoadingBar(LOADING_BAR_TIMEOUT);
    const std::string address = savedAddressOf(*email);
    // Length is checked before equality, so two different short entries are reported as too short.
    // Either refusal goes through showResult, which removes the loading bar raised above.
    if (isPasswordTooShort(password->value())) return showResult(passwordTooShort);
    if (password->value() != confirmation->value()) return OnPasswordsDifferent();

    // Copied before the fields are cleared, or an empty password would be sent.
    const std::string typed = password->value();
    password->setValue("");
    confirmation->setValue("");
    session->TryUpgradeAccount(address, typed);
}

void AuthenticatationPopupController::signInConfirmationPopupYesPressed() {
    showSignInConfirmationPopup(false);
    // Opening the confirmation hid the background along with the account panel, so it must be
    // raised again for the form.
    popupBackground->Animate(true, false);
    showSigninPopup(true);
}

void AuthenticatationPopupController::signInConfirmationPopupNoPressed() {
    showSignInConfirmationPopup(false);
    showAccountSettingsPopup(true);
}

// As in registration, the password is copied and its field cleared before the request. The session
// validates both values and reports a refusal by event.
void AuthenticatationPopupController::signInOkPressed(Ref<TextInput> email, Ref<TextInput> password) {
    InfoFeedback::Instance()->showLoadingBar(LOADING_BAR_TIMEOUT);
    const std::string typed = password->value();
    password->setValue("");
    session->TryMergeAccount(savedAddressOf(*email), typed);
}

// Takes the address from the sign-in form, so the player need only have filled in that field. The
// answer arrives by event; success closes the forms.
void AuthenticatationPopupController::OnResetPassword() {
    session->ResetPassword(savedAddressOf(*signInPopup->emailLabel));
}

void AuthenticatationPopupController::logoutPressed() {
    showLogoutPopup(false);
    showLogoutConfirmationPopup(true);
}

void AuthenticatationPopupController::logoutPopupYesPressed() {
    showLogoutConfirmationPopup(false);
    session->Logout();
}

void AuthenticatationPopupController::showAccountSettingsPopup(bool show) {
    popupBackground->Animate(show, false);
    accountSettingsPopup->Animate(show, false);
}

// The fields are emptied on opening and on closing, so no password lingers in a hidden form.
// Emptying the address also saves the empty text. The background is left alone, as it belongs to
// both panels.
void AuthenticatationPopupController::showRegisterPopup(bool show) {
    registerPopup->setEmailInputData(false, "", emailAddressLabelDefaultText);
    registerPopup->setPasswordInputData(false, "", passwordLabelDefaultText);
    registerPopup->setConfirmationPasswordInputData(false, "", confirmPasswordLabelDefaultText);
    registerPopup->showPanel(show);
    accountSettingsPopup->Animate(!show, false);
}

void AuthenticatationPopupController::showSigninPopup(bool show) {
    signInPopup->setEmailInputData(false, "", emailAddressLabelDefaultText);
    signInPopup->setPasswordInputData(false, "", passwordLabelDefaultText);
    signInPopup->showPanel(show);
    accountSettingsPopup->Animate(!show, false);
}

// Hiding does not restore the account panel; the Yes and No handlers each choose what follows.
void AuthenticatationPopupController::showSignInConfirmationPopup(bool show) {
    if (show) showAccountSettingsPopup(false);
    signInConfirmationPopup->Animate(show, false);
}

void AuthenticatationPopupController::showLogoutPopup(bool show) {
    // Shows the address stored at sign-in, not whatever a form's field last saved.
    if (show) logoutPopupEmail->setText(prefs().getString(BrainCloudConnect::EMAIL_KEY));
    logoutPopup->Animate(show, false);
}

void AuthenticatationPopupController::showLogoutConfirmationPopup(bool show) {
    logoutConfirmationPopup->Animate(show, false);
}

}  // namespace qm
