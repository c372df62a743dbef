/*
 * Declares a try, a success and an error reporter for each backend operation, plus the two steps
 * they are built on. A caller reports the try when it starts an operation and then one of the two
 * results. The class has no state of its own, as the counts that mark an event as a first are
 * stored in the preferences.
 */
#pragma once

#include <string>

namespace qm {

/// Reports each backend operation when it is tried, when it succeeds and when it fails.
class BrainCloudAnalytics {
public:
    static void reportAuthenticateTry();
    static void reportAuthenticateSuccess();
    static void reportAuthenticateError(int status, int reasonCode);

    static void reportAuthenticateEmailTry();
    static void reportAuthenticateEmailSuccess();
    static void reportAuthenticateEmailError(int status, int reasonCode);

    static void reportReadPropertiesTry();
    static void reportReadPropertiesSuccess();
    static void reportReadPropertiesError(int status, int reasonCode);

    static void reportReadFilesTry();
    static void reportReadFilesSuccess();
    static void reportReadFilesError(int status, int reasonCode);

    static void reportUpgradeAccountTry();
    static void reportUpgradeAccountSuccess();
    static void reportUpgradeAccountError(int status, int reasonCode);

    static void reportMergeAccountTry();
    static void reportMergeAccountSuccess();
    static void reportMergeAccountError(int status, int reasonCode);

    static void reportLogoutTry();
    static void reportLogoutSuccess();
    static void reportLogutError(int status, int reasonCode);

    // Call it before reportBrainCloud for the same event, and pass the answer on as isFirst; that
    // method doesn't work it out itself.
    static bool isFirstEvent(const std::string& eventName, bool isResult, bool isSuccess);
    /// Counts, and sends the web hits.
    static void reportBrainCloud(const std::string& eventName, bool isFirst, bool isResult, bool isSuccess,
                                 int reasonCode);
};

}  // namespace qm
