/*
 * Declares the controller behind the account popups, whose public methods are mostly button
 * handlers built from a few show helpers. The register and sign-in forms alternate with the
 * account panel, while signing in and logging out each pass through a confirmation. Results from
 * the session and from local checks meet in one private method.
 */
#pragma once

#include "backend/account/validation_popup.h"

namespace qm {

class AccountRegisterPopup;
class AccountSignInPopup;
class BrainCloudConnect;
class TextInput;

/// The main menu's account popups: it turns presses into operations of the session, and its events into results.
class AuthenticatationPopupController : public Component {
public:
    // Given to the loading bar when either form is submitted; a result hides the bar earlier.
    static constexpr float LOADING_BAR_TIMEOUT = 12;

    static void describe(Type<AuthenticatationPopupController>& type);
    // Static, so the address rule can be applied without a controller instance.
    static std::string ConvertEmailStringToProper(const std::string& rawString);

    /// The menu's account button.
    void showPopup();
    void closePressed() { showAccountSettingsPopup(false); }

    void registerPressed() { showRegisterPopup(true); }
    void registerClosePressed() { showRegisterPopup(false); }
    void registerOkPressed(Ref<TextInput> email, Ref<TextInput> password, Ref<TextInput> confirmation);

    void signInPressed() { showSignInConfirmationPopup(true); }
    void signInConfirmationPopupYesPressed();
    void signInConfirmationPopupNoPressed();
    void signInClosePressed() { showSigninPopup(false); }
    void signInOkPressed(Ref<TextInput> email, Ref<TextInput> password);
    void OnResetPassword();

    void logoutPressed();
    void logoutClosePressed() { showLogoutPopup(false); }
    void logoutPopupYesPressed();
    // The logout panel was already closed by logoutPressed, so hiding the confirmation is enough.
    void logoutPopupNoPressed() { showLogoutConfirmationPopup(false); }

    void showAccountSettingsPopup(bool show);
    /// Either form takes the place of the account panel, and is cleared as it comes and as it goes.
    void showRegisterPopup(bool show);
    void showSigninPopup(bool show);
    void showSignInConfirmationPopup(bool show);
    void showLogoutPopup(bool show);
    void showLogoutConfirmationPopup(bool show);

    void addListenersToBCConnect();
    void removeListenersFromBCConnect();

private:
    using Response = ValidationPopup::ValidationResponse;

    void onStart() override;
    // The session is kept across scenes and would otherwise go on calling a destroyed controller.
    void onDestroy() override { removeListenersFromBCConnect(); }

    void SetEmailAuthenticatedState();
    void OnPasswordsDifferent() { showResult(Response::passwordDoNotMatch); }
    void showResult(Response response);
    // Leaves neither form, nor the account panel or its background, on screen.
    void closeForms();

    // Shared by the account panel and both forms, so it must stay raised while one replaces the
    // other.
    Ref<PanelAnimationInfo> popupBackground;
    Ref<PanelAnimationInfo> accountSettingsPopup;
    Ref<PanelAnimationInfo> logoutPopup;
    Ref<PanelAnimationInfo> logoutConfirmationPopup;
    Ref<PanelAnimationInfo> signInConfirmationPopup;
    Ref<AccountRegisterPopup> registerPopup;
    Ref<AccountSignInPopup> signInPopup;
    Ref<ValidationPopup> validationPopup;
    Ref<Label> logoutPopupEmail;
    Ref<Label> signInButtonLabel;

    // Null until onStart.
    Ref<BrainCloudConnect> session;
    // The three placeholders are localised once, in onStart, and reused at each clearing of a
    // form.
    std::string emailAddressLabelDefaultText;
    std::string passwordLabelDefaultText;
    std::string confirmPasswordLabelDefaultText;
    // A snapshot, refreshed in onStart and whenever showPopup runs online.
    bool isEmailAuthenticated = false;
};

}  // namespace qm
