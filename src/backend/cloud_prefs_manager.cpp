/*
 * Moves the player's progress between the stored state on the device and the cloud save.
 * initConnectEvents subscribes to three session events: a registration sends the current state as
 * initial data, a first login reads the account's data, and a later login sends updates. Game
 * events such as a purchase upload just the documents they affect, and only while
 * shouldSyncCloudData holds. CloudEntity builds the documents and CloudPrefsSender carries them,
 * while duringFirstLogin stays set from the first login until readFromCloudSuccess.
 */
#include "backend/cloud_prefs_manager.h"

#include "analytics/analytics_controller.h"
#include "backend/brain_cloud_connect.h"
#include "backend/cloud_save/cloud_entity.h"
#include "backend/cloud_save/cloud_prefs_sender.h"
#include "backend/connection_checker.h"
#include "backend/lasting_singleton.h"
#include "gui/overlay/info_feedback.h"
#include "state/config_data.h"
#include "state/prefs_keys.h"
#include "state/prefs_keys_cloud_flags.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

constexpr float LONGEST_WAIT_FOR_PROGRESS = 60;

// Pairs an entity type with the function that builds its document. Holding the function rather
// than a text means the stored state is read at the moment of sending.
struct Progress {
    const char* type;
    std::string (*document)();
};

constexpr Progress LEVELS{CloudPrefsManager::BCLevelsEntityCategoryKey, CloudEntity::loadAllLevelsFromPrefs};
constexpr Progress DOGS{CloudPrefsManager::BCCharactersEntityCategoryKey, CloudEntity::loadAllCharactersFromPrefs};
constexpr Progress ACCESSORIES{CloudPrefsManager::BCStuffEntityCategoryKey, CloudEntity::loadAllStuffFromPrefs};
constexpr Progress WALLET{CloudPrefsManager::BCPlayerKeysCategoryKey, CloudEntity::loadAllPlayerKeysFromPrefs};
// A/B tests are not in this list: updateMultipleABTests sends them from a list its caller
// supplies, and readAllUserDataFromCloud asks for them separately.
constexpr std::initializer_list<Progress> ALL_PROGRESS = {LEVELS, DOGS, ACCESSORIES, WALLET};

void upload(std::initializer_list<Progress> records) {
    for (const Progress& record : records) CloudPrefsSender::updateEntity(record.document(), record.type);
}

// Taking the manager creates it on first use, as a call from the setter itself would.
void hearStoredValue(std::string_view key, int value) {
    using Keys = PrefsKeysMain;
    CloudPrefsManager& manager = *CloudPrefsManager::Instance();
    // The event carries switches as integers, and only 1 counts as true. A key that matches none
    // of these names is ignored.
    if (key == Keys::isFirstLaunch.name) manager.setFirstLaunch(value == 1);
    if (key == Keys::lastVersion.name) manager.setLastVersion(value);
    if (key == Keys::currentVersion.name) manager.setCurrentVersion(value);
    if (key == Keys::firstVersion.name) manager.setFirstVersion(value);
    if (key == Keys::adsEnabled.name) manager.setAdsEnabled(value == 1);
    if (key == Keys::defaultQuality.name) manager.setDefaultQuality(value);
    if (key == Keys::quality.name) manager.setQuality(value);
}

}  // namespace

Ref<CloudPrefsManager> CloudPrefsManager::Instance() {
    return lastingSingleton(instance);
}

void CloudPrefsManager::followStoredValues() {
    PrefsKeysMain::changing.listen(hearStoredValue);
}

// Compares session objects instead of keeping a flag, so a session that has been replaced counts
// as not yet connected.
bool CloudPrefsManager::areEventsInitliazed() const {
    return connectedSession == BrainCloudConnect::Instance();
}

void CloudPrefsManager::initConnectEvents() {
    // A second call for the same session must stop here, or each handler would be subscribed twice
    // and every login would sync twice.
    if (areEventsInitliazed()) return;
    connectedSession = BrainCloudConnect::Instance();
    BrainCloudConnect& session = *connectedSession;
    session.OnRegistrationCompletedEvent.subscribe(this, &CloudPrefsManager::OnRegistrationCompleted);
    session.OnLoginFirstTimeCompletedEvent.subscribe(this, &CloudPrefsManager::OnLoginFirstTimeCompleted);
    session.OnLoginNextTimeCompletedEvent.subscribe(this, &CloudPrefsManager::OnLoginNextTimeCompleted);
}

bool CloudPrefsManager::shouldSyncCloudData() const {
    return BrainCloudConnect::hasEmailSession() && ConnectionChecker::isConnectedToInternet() &&
           ConfigData::USE_CLOUD_LOGIN;
}

void CloudPrefsManager::OnRegistrationCompleted() {
    // The account is begun before anything is sent, and also when the cloud save is switched off.
    // The argument is false for a registration and true for a first login.
    CloudPrefsSender::beginAccount(false);
    if (ConfigData::USE_CLOUD_LOGIN) sendAllUserDataToCloud();
}

void CloudPrefsManager::OnLoginFirstTimeCompleted() {
    // Set before the reads are requested, so that okButtonClickedAfterSuccessfulSingIn can tell
    // that progress is still awaited.
    duringFirstLogin = true;
    PrefsKeysCloudFlags::setUsedLogin(true);
    AnalyticsController::disableAnalyticsBeforeLogin();
    CloudPrefsSender::beginAccount(true);
    if (!ConfigData::USE_CLOUD_LOGIN) return;
    readAllUserDataFromCloud();
    clearTemporaryPrefs();
}

void CloudPrefsManager::OnLoginNextTimeCompleted() {
    if (ConfigData::USE_CLOUD_LOGIN) updateAllData();
}

void CloudPrefsManager::timeChallengeEnd() {
    if (shouldSyncCloudData()) updateAllData();
}

void CloudPrefsManager::stuffBought() {
    // Levels are left out because this event concerns dogs and accessories; the wallet goes along
    // because it holds the gold and gems. levelBought likewise pairs levels with the wallet.
    if (shouldSyncCloudData()) upload({DOGS, ACCESSORIES, WALLET});
}

void CloudPrefsManager::levelBought() {
    if (shouldSyncCloudData()) upload({LEVELS, WALLET});
}

void CloudPrefsManager::updateMultipleABTests(const std::vector<ABTest>& tests) {
    if (!shouldSyncCloudData()) return;
    CloudPrefsSender::updateEntity(CloudEntity::parseABTestsToJson(tests), BCMultipleABTestsCategoryKey);
}

void CloudPrefsManager::updateAttributesAfterReadProperties() {
    if (shouldSyncCloudData()) updateAttributes();
}

void CloudPrefsManager::okButtonClickedAfterSuccessfulSingIn() {
    // If readFromCloudSuccess has already run, the flag is false and no loading bar appears.
    if (duringFirstLogin) InfoFeedback::Instance()->showLoadingBar(LONGEST_WAIT_FOR_PROGRESS);
}

void CloudPrefsManager::sendAllUserDataToCloud() {
    sendAllCurrentEntities();
    updateAttributes();
    sendAllCurrentStatistics();
}

void CloudPrefsManager::sendAllCurrentEntities() {
    for (const Progress& record : ALL_PROGRESS) CloudPrefsSender::sendInitialEntity(record.document(), record.type);
}

void CloudPrefsManager::sendAllCurrentStatistics() {
    // The statistics object is a member that outlives this call, so it is refreshed first;
    // otherwise toJson would describe an earlier state.
    cloudStatistics.loadFromCurrentPrefs();
    CloudPrefsSender::sendInitialStatistics(cloudStatistics.toJson());
}

void CloudPrefsManager::readAllUserDataFromCloud() {
    for (const Progress& record : ALL_PROGRESS) CloudPrefsSender::readInitialEntity(record.type);
    CloudPrefsSender::readInitialEntity(BCMultipleABTestsCategoryKey);
    CloudPrefsSender::readInitialStatistics();
    CloudPrefsSender::readInitialAttributes();
}

void CloudPrefsManager::readFromCloudSuccess() {
    duringFirstLogin = false;
    AnalyticsController::disableAnalyticsAfterLogin();
    InfoFeedback::Instance()->hideLoading();
}

void CloudPrefsManager::clearTemporaryPrefs() {
    using enum PrefsKeys::StuffType;
    // Resets choices made on the device before the sign-in: character 0 becomes the selected one,
    // the listed accessory kinds get -1, and any forced upgrade or purchase is dropped.
    PrefsKeys::setSelectedStuff(Character, 0);
    for (const PrefsKeys::StuffType kind : {Collar, Glasses, Hat}) PrefsKeys::setSelectedStuff(kind, -1);
    PrefsKeys::setForceingCharacterUpgrade(false);
    PrefsKeys::setCharacterForceToBuyIndex(-1);
}

void CloudPrefsManager::updateAllData() {
    upload(ALL_PROGRESS);
    updateStatistics();
    updateAttributes();
}

void CloudPrefsManager::updateStatistics() {
    CloudPrefsSender::updateStatistics();
}

void CloudPrefsManager::updateAttributes() {
    CloudPrefsSender::sendAttributes(cloudAttributes.loadFromCurrentPrefs());
}

}  // namespace qm
