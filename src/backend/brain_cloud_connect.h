#pragma once

#include "backend/session_event.h"

namespace qm {

/// The game's session with the backend. It authenticates when "Connect" opens, leaves that scene exactly once, keeps
/// trying for as long as there is no session, and carries out what the account popups ask for.
class BrainCloudConnect : public Component {
public:
    static constexpr int RETRY_AUTHENTICATE_TIMEOUT = 10;
    /// The plain preference that holds the account's address.
    static constexpr std::string_view EMAIL_KEY = "user_email";

    static Ref<BrainCloudConnect> Instance();
    /// Like `IsEmailAuthenticated`, without opening a session where there is none.
    static bool hasEmailSession() { return instance && instance->IsEmailAuthenticated(); }

    void StartConnection();
    void TryAuthenticate();
    /// Registers the anonymous account under an address.
    void TryUpgradeAccount(const std::string& emailAddress, const std::string& password);
    /// Signs in to an existing account.
    void TryMergeAccount(const std::string& emailAddress, const std::string& password);
    /// Raises the event that says what is wrong.
    bool ValidateCredentials(const std::string& email, const std::string& password);
    void ResetPassword(const std::string& emailAddress);
    void Logout();

    bool IsAuthenticated() const { return isEmailAuthenticated || isAnonymousAuthenticated; }
    bool IsEmailAuthenticated() const { return isEmailAuthenticated; }
    /// The account popups have subscribed.
    bool ListenersAdded() const { return listenersAdded; }
    void setListenersAdded(bool added) { listenersAdded = added; }

    /// Goes on to the main menu, on the first call only.
    void actualLoadNextSceneAfterConnector();
    /// The same, but content packs that are on their way get their time first.
    void loadNextSceneAfterConnector();
    /// The same, if "Connect" is the loaded scene.
    static void leaveConnectScene();

    MergeErrorDelegate WrongPasswordEvent;
    MergeErrorDelegate EmailNotRegisteredEvent;
    RegistrationDelegate OnRegistrationCompletedEvent;
    RegistrationDelegate OnEmailAlreadyTakenEvent;
    LoginDelegate OnLoginFirstTimeCompletedEvent;
    LoginDelegate OnLoginNextTimeCompletedEvent;
    LoginDelegate OnEmailAuthenticatedStateEvent;
    ResetPasswordDelegate PasswordResetSuccessEvent;
    ResetPasswordDelegate UserDoesNotExistEvent;
    InvalidCredentialsDelegate InvalidEmailEvent;
    InvalidCredentialsDelegate PasswordTooShortEvent;
    InvalidCredentialsDelegate InvalidPasswordFormatEvent;
    GeneralErrorDelegate SessionExpired;
    GeneralErrorDelegate SessionNotFound;
    GeneralErrorDelegate LoggedOutByOtherLogin;
    GeneralErrorDelegate InternetConnectionError;
    GeneralErrorDelegate UniversalError;
    // Nothing raises these.
    GeneralErrorDelegate MissingIdentityLogin;
    GeneralErrorDelegate MissingIdentityRegister;
    LogoutDelegate LogoutEvent;

private:
    void onCreate() override;
    void onApplicationPause(bool paused) override;

    Routine retryAuthenticate();
    Routine checkIfTimeoutReached();
    void authenticateByEmail(const std::string& password);

    void OnSuccess_Authenticate(const std::string& response);
    void OnSuccess_Authenticate_Email(const std::string& response);
    // The credentials travel with their request, since a second one may be made before the first is answered.
    void OnSuccess_Upgrade(const std::string& email, const std::string& password);
    void OnSuccess_Merge(const std::string& email, const std::string& password);
    void OnError_Authenticate(int status, int reasonCode, const std::string& response);
    void OnError_Authenticate_Email(int status, int reasonCode, const std::string& response);
    void OnError_Upgrade(int status, int reasonCode, const std::string& response);
    void OnError_Merge(int status, int reasonCode, const std::string& response);

    void becomeEmailSession(const std::string& email);
    void authenticationFailed(int status, int reasonCode, const std::string& response);
    void noteFailure(int status, int reasonCode, const std::string& response);
    void processUniversalError(int reasonCode);

    static inline Ref<BrainCloudConnect> instance;
    std::string m_authStatus;
    std::string m_email;
    double timeAuthenticateStarted = 0;
    double lastAuthenticateAttemptTime = 0;
    RoutineId timeoutRoutine{};
    bool didLeftBackendConnector = false;
    bool isEmailAuthenticated = false;
    bool isAnonymousAuthenticated = false;
    bool isLoginFirstTime = false;  // from a sign-in to the authentication that follows it
    bool listenersAdded = false;
};

}  // namespace qm
