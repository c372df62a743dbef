#pragma once

#include "backend/ab_test.h"
#include "backend/cloud_save/cloud_attributes.h"
#include "backend/cloud_save/cloud_statistics.h"
#include "platform/scene/component.h"

namespace qm {

class BrainCloudConnect;

/// Decides when progress travels: up at a registration, down at a sign-in, and up again at every later login and
/// whenever something that matters has changed. The last writer wins.
class CloudPrefsManager : public Component {
public:
    static constexpr const char* BCLevelsEntityCategoryKey = "levels";
    static constexpr const char* BCCharactersEntityCategoryKey = "characters";
    static constexpr const char* BCStuffEntityCategoryKey = "stuff";
    static constexpr const char* BCPlayerKeysCategoryKey = "playerKeys";
    static constexpr const char* BCMultipleABTestsCategoryKey = "multipleABTests";

    static Ref<CloudPrefsManager> Instance();
    /// Lets the hooks below hear the stored values that they follow, from `PrefsKeysMain::changing`.
    static void followStoredValues();

    void initConnectEvents();
    /// The player is signed in and online, and the cloud save is switched on.
    bool shouldSyncCloudData() const;

    // Each sends what has changed, when `shouldSyncCloudData`.
    void timeChallengeEnd();
    void stuffBought();
    void levelBought();
    void updateMultipleABTests(const std::vector<ABTest>& tests);
    void updateAttributesAfterReadProperties();

    /// Makes the player wait while the account's progress is still on its way.
    void okButtonClickedAfterSuccessfulSingIn();
    void sendAllUserDataToCloud();

    // For `CloudPrefsSender`.
    std::string getStatsIncrementValues(const Json& backend) { return cloudStatistics.getIncrementValues(backend); }
    void readFromCloudSuccess();
    void cloudReadError() {}
    void attributesSentSuccess() {}

    // Told before the stored value changes, by `followStoredValues`. None of these is synchronised on its own.
    void setFirstLaunch(bool isFirst) {}
    void setLastVersion(int val) {}
    void setCurrentVersion(int val) {}
    void setFirstVersion(int val) {}
    void setAdsEnabled(bool isEnabled) {}
    void setQuality(int val) {}
    void setDefaultQuality(int val) {}

private:
    bool areEventsInitliazed() const;
    void OnRegistrationCompleted();
    void OnLoginFirstTimeCompleted();
    void OnLoginNextTimeCompleted();

    void sendAllCurrentEntities();
    void sendAllCurrentStatistics();
    void readAllUserDataFromCloud();
    void clearTemporaryPrefs();
    void updateAllData();
    void updateStatistics();
    void updateAttributes();

    static inline Ref<CloudPrefsManager> instance;
    bool duringFirstLogin = false;
    Ref<BrainCloudConnect> connectedSession;
    CloudAttributes cloudAttributes;
    CloudStatistics cloudStatistics;
};

/// Connects the cloud save to the session. It has to be created before the first authentication is answered.
class CloudLoginEvents : public Component {
    void onCreate() override { CloudPrefsManager::Instance()->initConnectEvents(); }
};

}  // namespace qm
