/*
 * Reports backend operations to the engine sink and the web sink. Each public method picks an
 * Operation and a phase (try, success or failure) and passes them to report, which sends the
 * engine event and then, if enabled, calls reportBrainCloud for the web hits. Both sinks are told
 * whether the event is a first, which rests on stored counters, one for each operation and
 * outcome. Only reportBrainCloud raises these counters.
 */
#include "analytics/brain_cloud_analytics.h"

#include <fmt/format.h>

#include "analytics/reporting.h"

namespace qm {

using namespace reporting;

namespace {

constexpr const char* CATEGORY = "BrainCloud";

// Ties the name used on the web to the engine sink's method for the same operation. The name is
// also part of the stored counter's key, so changing it makes the operation's events count as
// firsts again.
struct Operation {
    const char* webName;
    void (CorvelAnalyticsController::*engineEvent)(bool isResult, bool isFirst, bool isSuccess, int reasonCode);
};

constexpr Operation AUTHENTICATE{"Authenticate", &CorvelAnalyticsController::reportAuthenticate};
constexpr Operation AUTHENTICATE_EMAIL{"AuthenticateEmail", &CorvelAnalyticsController::reportAuthenticateEmail};
constexpr Operation READ_PROPERTIES{"ReadProperties", &CorvelAnalyticsController::reportReadProperties};
constexpr Operation READ_FILES{"ReadFiles", &CorvelAnalyticsController::reportReadFiles};
constexpr Operation UPGRADE_ACCOUNT{"UpgradeAccount", &CorvelAnalyticsController::reportUpgradeAccount};
constexpr Operation MERGE_ACCOUNT{"MergeAccount", &CorvelAnalyticsController::reportMergeAccount};
constexpr Operation LOGOUT{"Logout", &CorvelAnalyticsController::reportLogout};

// isSuccess has no meaning until there is a result: a try is "Try" whatever it holds.
const char* outcome(bool isResult, bool isSuccess) {
    return !isResult ? "Try" : isSuccess ? "Success" : "Fail";
}

// A failed login by email is counted under "BrainCloudAuthenticateEmail__Fail", apart from its
// tries and successes.
std::string counter(const std::string& eventName, bool isResult, bool isSuccess) {
    return fmt::format("{}{}__{}", CATEGORY, eventName, outcome(isResult, isSuccess));
}

void report(const Operation& operation, bool isResult, bool isSuccess, int reasonCode = 0) {
    // Has to be read before reportBrainCloud raises the counter, or no event would ever be a
    // first. The engine event goes out whatever REPORT_BRAINCLOUD says; while web reports are off
    // the counter stands still, so the engine event keeps its first mark.
    const bool first = BrainCloudAnalytics::isFirstEvent(operation.webName, isResult, isSuccess);
    (engineEvents().*operation.engineEvent)(isResult, first, isSuccess, reasonCode);
    if (enabled(Settings::REPORT_BRAINCLOUD)) {
        BrainCloudAnalytics::reportBrainCloud(operation.webName, first, isResult, isSuccess, reasonCode);
    }
}

}  // namespace

void BrainCloudAnalytics::reportAuthenticateTry() {
    report(AUTHENTICATE, false, false);
}

void BrainCloudAnalytics::reportAuthenticateSuccess() {
    report(AUTHENTICATE, true, true);
}

void BrainCloudAnalytics::reportAuthenticateError(int status, int reasonCode) {
    report(AUTHENTICATE, true, false, reasonCode);
}

void BrainCloudAnalytics::reportAuthenticateEmailTry() {
    report(AUTHENTICATE_EMAIL, false, false);
}

void BrainCloudAnalytics::reportAuthenticateEmailSuccess() {
    report(AUTHENTICATE_EMAIL, true, true);
}

void BrainCloudAnalytics::reportAuthenticateEmailError(int status, int reasonCode) {
    report(AUTHENTICATE_EMAIL, true, false, reasonCode);
}

void BrainCloudAnalytics::reportReadPropertiesTry() {
    report(READ_PROPERTIES, false, false);
}

void BrainCloudAnalytics::reportReadPropertiesSuccess() {
    report(READ_PROPERTIES, true, true);
}

void BrainCloudAnalytics::reportReadPropertiesError(int status, int reasonCode) {
    report(READ_PROPERTIES, true, false, reasonCode);
}

void BrainCloudAnalytics::reportReadFilesTry() {
    report(READ_FILES, false, false);
}

void BrainCloudAnalytics::reportReadFilesSuccess() {
    report(READ_FILES, true, true);
}

void BrainCloudAnalytics::reportReadFilesError(int status, int reasonCode) {
    report(READ_FILES, true, false, reasonCode);
}

void BrainCloudAnalytics::reportUpgradeAccountTry() {
    report(UPGRADE_ACCOUNT, false, false);
}

void BrainCloudAnalytics::reportUpgradeAccountSuccess() {
    report(UPGRADE_ACCOUNT, true, true);
}

void BrainCloudAnalytics::reportUpgradeAccountError(int status, int reasonCode) {
    report(UPGRADE_ACCOUNT, true, false, reasonCode);
}

void BrainCloudAnalytics::reportMergeAccountTry() {
    report(MERGE_ACCOUNT, false, false);
}

void BrainCloudAnalytics::reportMergeAccountSuccess() {
    report(MERGE_ACCOUNT, true, true);
}

void BrainCloudAnalytics::reportMergeAccountError(int status, int reasonCode) {
    report(MERGE_ACCOUNT, true, false, reasonCode);
}

void BrainCloudAnalytics::reportLogoutTry() {
    report(LOGOUT, false, false);
}

void BrainCloudAnalytics::reportLogoutSuccess() {
    report(LOGOUT, true, true);
}

void BrainCloudAnalytics::reportLogutError(int status, int reasonCode) {
    report(LOGOUT, true, false, reasonCode);
}

bool BrainCloudAnalytics::isFirstEvent(const std::string& eventName, bool isResult, bool isSuccess) {
    // Only reads the counter; asking twice gives the same answer until reportBrainCloud has run.
    return PrefsKeysAnalytics::getEventsReported(counter(eventName, isResult, isSuccess)) == 0;
}

void BrainCloudAnalytics::reportBrainCloud(const std::string& eventName, bool isFirst, bool isResult, bool isSuccess,
                                           int reasonCode) {
    const std::string word = outcome(isResult, isSuccess);
    // Counted before any setting is tested, so attempts that send no hit still use up the first.
    PrefsKeysAnalytics::addEventsReported(counter(eventName, isResult, isSuccess), 1);
    // A first failed "Authenticate" with reason 7 sends "AuthenticateFirst" labelled "Fail", then
    // "AuthenticateFail" labelled "Fail", then "AuthenticateFailErrors" labelled "reason 7". With
    // REPORT_BRAINCLOUD_NEXT_ATTEMPTS off, only the first of these goes out, and the error detail
    // is left out even if REPORT_BRAINCLOUD_ERRORS is on.
    if (isFirst) hit(CATEGORY, eventName + "First", word);
    if (!Settings::REPORT_BRAINCLOUD_NEXT_ATTEMPTS) return;
    hit(CATEGORY, eventName + word, word);
    if (isResult && !isSuccess && Settings::REPORT_BRAINCLOUD_ERRORS) {
        hit(CATEGORY, eventName + word + "Errors", fmt::format("reason {}", reasonCode));
    }
}

}  // namespace qm
