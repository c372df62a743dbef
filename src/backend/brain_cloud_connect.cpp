/*
 * Owns the player's backend session: it authenticates on start, on resume and at intervals, and
 * registers, signs in, resets passwords and logs out on request. A stored address selects email
 * authentication, otherwise the session is anonymous. Requests are answered by callbacks that
 * update the session state and then raise events for the account popups. The object also decides
 * when the connect scene is left, whether by a failed attempt, a missing connection or a timeout.
 * One instance lives across scenes and is replaced when the connect scene creates another.
 */
#include "backend/brain_cloud_connect.h"

#include "analytics/brain_cloud_analytics.h"
#include "backend/account/credential_rules.h"
#include "backend/brain_cloud_files.h"
#include "backend/brain_cloud_stats.h"
#include "backend/connection_checker.h"
#include "backend/lasting_singleton.h"
#include "content/packs/bundle_downloader.h"
#include "flow/scene_manager.h"
#include "platform/cloud/cloud.h"
#include "platform/cloud/credential_store.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/realtime/realtime.h"
#include "platform/scene/runtime.h"
#include "platform/widgets/localization.h"
#include "promotion/notifications/push_notifications_controller.h"
#include "state/config_data.h"

namespace qm {
namespace {

namespace reason = cloudwire::reason;

/// Where older versions kept the password.
constexpr std::string_view PLAIN_PASSWORD_KEY = "user_password";

// Keeps four characters for telling ids apart in the log: "abcdefgh" becomes "abcd****". An empty
// id stays empty, which shows that none is stored.
std::string masked(const std::string& id) {
    return id.empty() ? id : id.substr(0, 4) + "****";
}

void logStoredIds() {
    logInfo("Profile Id: {}", masked(cloud().storedProfileId()));
    logInfo("Anonymous Id: {}", masked(cloud().storedAnonymousId()));
}

// The address in prefs is also the switch by which TryAuthenticate picks email over anonymous, so
// both parts must be written together.
void storeCredentials(const std::string& email, const std::string& password) {
    prefs().setString(BrainCloudConnect::EMAIL_KEY, email);
    credentialStore().write(password);
}

void readFilesAndProperties() {
    BrainCloudFiles::Instance()->getAllFiles();
    BrainCloudStats::Instance()->ReadGlobalProperties();
}

bool waitsForPacks() {
    return ConfigData::REQUIRES_ASSET_BUNDLES && !BundleDownloader::Instance()->hasReleasedConnectScene();
}

bool inConnectScene() {
    return runtime().sceneName() == SceneManager::backendConnector;
}

}  // namespace

Ref<BrainCloudConnect> BrainCloudConnect::Instance() {
    return lastingSingleton(instance);
}

void BrainCloudConnect::onCreate() {
    // Each opening of "Connect" starts a session of its own, or nothing would leave that scene.
    if (instance && instance.get() != this) instance->object().destroy();
    // Must be set before StartConnection, which offline reaches leaveConnectScene and, through it,
    // Instance().
    instance = this;
    object().keepAcrossScenes();
    StartConnection();
}

// Acts on resume only, and asks for a new session just when the cloud has none and there is a
// connection.
void BrainCloudConnect::onApplicationPause(bool paused) {
    if (paused) return;
    if (!cloud().isInitialized()) cloud().initialize();
    if (!cloud().isAuthenticated() && ConnectionChecker::isConnectedToInternet()) TryAuthenticate();
}

void BrainCloudConnect::StartConnection() {
    timeAuthenticateStarted = Time::real();
    cloud().initialize();
    cloud().setAuthenticationPacketTimeout(12);
    cloud().setPacketTimeouts({8, 10, 10});
    lastAuthenticateAttemptTime = Time::real();
    // Started before the offline return below, so a game begun without a connection still
    // authenticates once there is one.
    startRoutine(retryAuthenticate());

    const auto push = PushNotificationsController::Instance();
    if (push->registerTokenOnStart) push->registerDevice();
    if (inConnectScene() && waitsForPacks()) BundleDownloader::Instance()->loadOrDownloadBundles(true);

    if (!ConnectionChecker::isConnectedToInternet()) {
        logInfo("NO INTERNET CONNECTION, SKIPPING BACKEND");
        return leaveConnectScene();
    }
    TryAuthenticate();
    // The second test covers an attempt that has already led out of the scene, when a timeout has
    // nothing left to do.
    if (inConnectScene() && !didLeftBackendConnector) timeoutRoutine = startRoutine(checkIfTimeoutReached());
}

// Runs until stopped. The interval is counted from the last pass of this loop, so attempts made on
// resume do not postpone it.
Routine BrainCloudConnect::retryAuthenticate() {
    while (true) {
        while (!Time::reached(Time::real(), lastAuthenticateAttemptTime + RETRY_AUTHENTICATE_TIMEOUT)) {
            co_await nextFrame();
        }
        // Both the cloud and this object must report a session; if either does not, a new attempt
        // is made.
        const bool hasSession = cloud().isAuthenticated() && IsAuthenticated();
        if (!hasSession && ConnectionChecker::isConnectedToInternet()) TryAuthenticate();
        lastAuthenticateAttemptTime = Time::real();
    }
}

Routine BrainCloudConnect::checkIfTimeoutReached() {
    while (!Time::reached(Time::real(), timeAuthenticateStarted + ConfigData::HARD_TIMEOUT_BACKEND)) {
        co_await nextFrame();
    }
    // Goes straight to the menu, without the wait for packs that loadNextSceneAfterConnector
    // observes.
    actualLoadNextSceneAfterConnector();
}

void BrainCloudConnect::actualLoadNextSceneAfterConnector() {
    // The timeout and a reply can both arrive here; the exchange lets the first one load the menu
    // and turns later calls into no-ops.
    if (std::exchange(didLeftBackendConnector, true)) return;
    stopRoutine(timeoutRoutine);
    runtime().loadScene(SceneManager::mainMenu);
}

void BrainCloudConnect::loadNextSceneAfterConnector() {
    if (waitsForPacks()) return BundleDownloader::Instance()->LoadScenePossibleFromBraincloud();
    actualLoadNextSceneAfterConnector();
}

// The scene test matters because retries also fail later on, and must not throw a player out of
// another scene into the menu.
void BrainCloudConnect::leaveConnectScene() {
    if (inConnectScene()) Instance()->loadNextSceneAfterConnector();
}

// Both flags are dropped first, so the session counts as unauthenticated until the reply arrives.
void BrainCloudConnect::TryAuthenticate() {
    m_authStatus = "Attempting to authenticate";
    isEmailAuthenticated = false;
    isAnonymousAuthenticated = false;
    logStoredIds();

    if (!prefs().hasKey(EMAIL_KEY)) {
        cloud().authenticateAnonymous(
            replyTo(this, &BrainCloudConnect::OnSuccess_Authenticate, &BrainCloudConnect::OnError_Authenticate));
        return BrainCloudAnalytics::reportAuthenticateTry();
    }
    // Moves a password from prefs to the credential store. It is written before the old entry is
    // deleted, and before the read below needs it.
    if (prefs().hasKey(PLAIN_PASSWORD_KEY)) {
        credentialStore().write(prefs().getString(PLAIN_PASSWORD_KEY));
        prefs().deleteKey(PLAIN_PASSWORD_KEY);
    }
    // The password comes by callback, and a newer instance may have destroyed this one by then,
    // hence whileAlive.
    credentialStore().read(whileAlive([this](const std::string& password) { authenticateByEmail(password); }));
    BrainCloudAnalytics::reportAuthenticateEmailTry();
}

void BrainCloudConnect::authenticateByEmail(const std::string& password) {
    cloud().authenticateEmail(prefs().getString(EMAIL_KEY), password, true,
                              replyTo(this, &BrainCloudConnect::OnSuccess_Authenticate_Email,
                                      &BrainCloudConnect::OnError_Authenticate_Email));
}

void BrainCloudConnect::OnSuccess_Authenticate(const std::string& response) {
    BrainCloudAnalytics::reportAuthenticateSuccess();
    m_authStatus = "Authenticate successful!";
    isEmailAuthenticated = false;
    isAnonymousAuthenticated = true;
    readFilesAndProperties();
}

void BrainCloudConnect::OnSuccess_Authenticate_Email(const std::string& response) {
    BrainCloudAnalytics::reportAuthenticateEmailSuccess();
    m_authStatus = "Authenticate with email successful!";
    becomeEmailSession(prefs().getString(EMAIL_KEY));
    // The flag is set by OnSuccess_Merge, whose own event has already announced that sign-in.
    // Consuming it here suppresses the event once; later authentications raise it.
    if (!std::exchange(isLoginFirstTime, false)) OnLoginNextTimeCompletedEvent();
    OnEmailAuthenticatedStateEvent();
    readFilesAndProperties();
}

// Must run before the completion events, since the validation popup puts playerName into its
// message.
void BrainCloudConnect::becomeEmailSession(const std::string& email) {
    isEmailAuthenticated = true;
    isAnonymousAuthenticated = false;
    m_email = email;
    realtime().playerName = m_email;
    cloud().updatePlayerName(m_email);
}

void BrainCloudConnect::OnError_Authenticate(int status, int reasonCode, const std::string& response) {
    BrainCloudAnalytics::reportAuthenticateError(status, reasonCode);
    authenticationFailed(status, reasonCode, response);
}

void BrainCloudConnect::OnError_Authenticate_Email(int status, int reasonCode, const std::string& response) {
    BrainCloudAnalytics::reportAuthenticateEmailError(status, reasonCode);
    authenticationFailed(status, reasonCode, response);
}

// An identity failure also clears the stored ids, so that the next attempt does not repeat them.
// Any failure releases the connect scene instead of leaving the player to the timeout.
void BrainCloudConnect::authenticationFailed(int status, int reasonCode, const std::string& response) {
    noteFailure(status, reasonCode, response);
    if (status == cloudwire::status::IDENTITY) {
        cloud().resetStoredAnonymousId();
        cloud().resetStoredProfileId();
    }
    leaveConnectScene();
}

void BrainCloudConnect::noteFailure(int status, int reasonCode, const std::string& response) {
    // Names the step by m_authStatus, so that has to be set before each request. The response is
    // cut to 300 characters.
    logWarning("{}: {:.300} (status {}, reason {})", m_authStatus, response, status, reasonCode);
}

// Stops at the first broken rule, so one refusal raises one event. "abc de" has the required 6
// characters but fails on its space, giving InvalidPasswordFormatEvent.
bool BrainCloudConnect::ValidateCredentials(const std::string& email, const std::string& password) {
    const auto refuse = [](std::string_view why, const SessionEvent& event) {
        logInfo("<color='red'>{}</color>", why);
        event();
        return false;
    };
    if (!isEmailAddress(email)) return refuse("Invalid email", InvalidEmailEvent);
    if (isPasswordTooShort(password)) return refuse("Password too short", PasswordTooShortEvent);
    if (!hasOnlyPasswordCharacters(password)) return refuse("Invalid password format", InvalidPasswordFormatEvent);
    return true;
}

// Attaches an address to the present account. The credentials are captured by value because the
// reply comes after this call returns, and are stored only on success.
void BrainCloudConnect::TryUpgradeAccount(const std::string& emailAddress, const std::string& password) {
    if (!ValidateCredentials(emailAddress, password)) return;
    m_authStatus = "Attempting to register";
    BrainCloudAnalytics::reportUpgradeAccountTry();
    cloud().attachEmail(emailAddress, password,
                        {whileAlive([=, this](const std::string&) { OnSuccess_Upgrade(emailAddress, password); }),
                         whileAlive(std::bind_front(&BrainCloudConnect::OnError_Upgrade, this))});
}

void BrainCloudConnect::OnSuccess_Upgrade(const std::string& email, const std::string& password) {
    BrainCloudAnalytics::reportUpgradeAccountSuccess();
    m_authStatus = "Upgrade successful!";
    storeCredentials(email, password);
    becomeEmailSession(email);
    BrainCloudStats::Instance()->ReadGlobalProperties();
    OnRegistrationCompletedEvent();
    OnEmailAuthenticatedStateEvent();
}

void BrainCloudConnect::OnError_Upgrade(int status, int reasonCode, const std::string& response) {
    BrainCloudAnalytics::reportUpgradeAccountError(status, reasonCode);
    noteFailure(status, reasonCode, response);
    // When registering, a wrong password means that the address already belongs to an account, so
    // both codes give the same answer.
    if (reasonCode == reason::WRONG_PASSWORD || reasonCode == reason::EMAIL_TAKEN) return OnEmailAlreadyTakenEvent();
    processUniversalError(reasonCode);
}

// Signs in to an existing account by merging, with the same checks and the same capture by value
// as TryUpgradeAccount.
void BrainCloudConnect::TryMergeAccount(const std::string& emailAddress, const std::string& password) {
    logStoredIds();
    if (!ValidateCredentials(emailAddress, password)) return;
    m_authStatus = "Attempting to sign in";
    BrainCloudAnalytics::reportMergeAccountTry();
    cloud().mergeEmail(emailAddress, password,
                       {whileAlive([=, this](const std::string&) { OnSuccess_Merge(emailAddress, password); }),
                        whileAlive(std::bind_front(&BrainCloudConnect::OnError_Merge, this))});
}

void BrainCloudConnect::OnSuccess_Merge(const std::string& email, const std::string& password) {
    BrainCloudAnalytics::reportMergeAccountSuccess();
    // Stored first, because the TryAuthenticate at the end takes the address and the password from
    // storage.
    storeCredentials(email, password);
    becomeEmailSession(email);
    // Has to precede TryAuthenticate, whose success handler consumes it.
    isLoginFirstTime = true;
    OnLoginFirstTimeCompletedEvent();
    readFilesAndProperties();
    TryAuthenticate();
}

void BrainCloudConnect::OnError_Merge(int status, int reasonCode, const std::string& response) {
    BrainCloudAnalytics::reportMergeAccountError(status, reasonCode);
    noteFailure(status, reasonCode, response);
    if (reasonCode == reason::UNKNOWN_IDENTITY) return EmailNotRegisteredEvent();
    // Here, unlike in OnError_Upgrade, the code is reported as a mistyped password.
    if (reasonCode == reason::WRONG_PASSWORD) return WrongPasswordEvent();
    processUniversalError(reasonCode);
}

// A particular event is raised only if something listens to it; otherwise the general one is. With
// no subscriber to InternetConnectionError, for instance, NO_REPLY ends in UniversalError.
void BrainCloudConnect::processUniversalError(int reasonCode) {
    const std::pair<int, const SessionEvent&> particular[] = {{reason::SESSION_EXPIRED, SessionExpired},
                                                              {reason::NO_SESSION, SessionNotFound},
                                                              {reason::DISPLACED, LoggedOutByOtherLogin},
                                                              {reason::NO_REPLY, InternetConnectionError}};
    for (const auto& [code, event] : particular) {
        if (code == reasonCode && event.hasSubscribers()) return event();
    }
    UniversalError();
}

void BrainCloudConnect::ResetPassword(const std::string& emailAddress) {
    // A malformed address is answered at once, without a request.
    if (!isEmailAddress(emailAddress)) return InvalidEmailEvent();
    // The mail and its page speak the game's language.
    cloud().resetPassword(emailAddress, localization().languageFolder(),
                          {whileAlive([this](const std::string&) { PasswordResetSuccessEvent(); }),
                           whileAlive([this](int, int reasonCode, const std::string&) {
                               if (reasonCode == reason::UNKNOWN_EMAIL) UserDoesNotExistEvent();
                           })});
}

// Wipes what would sign the player in again: with the address gone the next attempt is anonymous,
// and with the ids reset it does not resume the old profile. The scene changes last, after the
// stored state is cleared.
void BrainCloudConnect::Logout() {
    m_authStatus = "Logging out";
    stopAllRoutines();  // no new session before the wipe
    cloud().logout();
    isEmailAuthenticated = false;
    realtime().playerName = "anonymous";
    prefs().deleteKey(EMAIL_KEY);
    prefs().deleteKey(PLAIN_PASSWORD_KEY);
    credentialStore().erase();
    cloud().resetStoredAnonymousId();
    cloud().resetStoredProfileId();
    BrainCloudAnalytics::reportLogoutTry();
    runtime().loadScene(SceneManager::logoutHandler);
}

}  // namespace qm
