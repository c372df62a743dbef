/*
 * Turns facts about the installation into the attributes document and restores some of them after
 * a login. loadFromCurrentPrefs copies the stored values into the struct and returns the text from
 * toJson, while saveAttributesFromCloudToPrefs is static and writes straight to the stored state.
 * The two platform fields are filled shortly before use and emptied as they are written.
 */
#include "backend/cloud_save/cloud_attributes.h"

#include <nlohmann/json.hpp>

#include "backend/ab_test_settings.h"
#include "backend/brain_cloud_json_helper.h"
#include "backend/cloud_save/cloud_keys.h"
#include "multiplayer/network_utils.h"
#include "state/prefs_keys_backend.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

using Keys = CloudAttributeKeys;

constexpr char PLATFORM[] = "Android";

// Numbers and switches are turned into strings before they enter the document, a switch as one of
// these two words.
std::string flagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

std::string CloudAttributes::loadFromCurrentPrefs() {
    firstLaunch = PrefsKeysMain::getFirstLaunch();
    adsEnabled = PrefsKeysMain::getAdsEnabled();
    lastVersion = PrefsKeysMain::getLastVersion();
    currentVersion = PrefsKeysMain::getCurrentVersion();
    firstVersion = PrefsKeysMain::getFirstVersion();
    quality = PrefsKeysMain::getQuality();
    defaultQuality = PrefsKeysMain::getDefaultQuality();
    abtest_name = PrefsKeysBackend::getAbtestVariantName();
    abtest_active = PrefsKeysBackend::getAbtestEnabled();
    abtest_id = PrefsKeysBackend::getAbtestID();
    abtest_dimension = PrefsKeysBackend::getAbtestDimension();
    // Filled only here, so the registration platform appears in a document made through this
    // method. A further direct toJson call finds it empty and leaves it out.
    registrationOS = PLATFORM;
    return toJson();
}

std::string CloudAttributes::toJson() {
    currentOS = PLATFORM;
    nlohmann::ordered_json document = {{Keys::firstLaunch, flagText(firstLaunch)},
                                       {Keys::lastVersion, std::to_string(lastVersion)},
                                       {Keys::currentVersion, std::to_string(currentVersion)},
                                       {Keys::firstVersion, std::to_string(firstVersion)},
                                       {Keys::adsEnabled, flagText(adsEnabled)},
                                       {Keys::quality, std::to_string(quality)},
                                       {Keys::defaultQuality, std::to_string(defaultQuality)},
                                       {Keys::abtestVariantName, abtest_name},
                                       {Keys::abtestActive, flagText(abtest_active)},
                                       {Keys::abtestID, abtest_id},
                                       {Keys::abtestDimension, std::to_string(abtest_dimension)}};
    // Without a multiplayer connection the member is absent, rather than present with an empty
    // region.
    if (NetworkUtils::IsConnected()) document[Keys::lastPhotonRegion] = NetworkUtils::CurrentRegion();
    if (!registrationOS.empty()) document[Keys::registrationOS] = std::exchange(registrationOS, {});
    // Exchange moves the text into the document and leaves the field empty. toJson sets currentOS
    // itself at its start, so unlike registrationOS it is present every time.
    document[Keys::currentOS] = std::exchange(currentOS, {});
    return document.dump();
}

void CloudAttributes::saveAttributesFromCloudToPrefs(const Json& attributes) {
    // Each value is restored on its own, and one that cannot be read leaves the stored one alone.
    // Current version and quality are sent but not taken back, so the device keeps its own.
    if (const auto value = readMember<bool>(attributes, Keys::adsEnabled)) PrefsKeysMain::setAdsEnabled(*value);
    if (const auto value = readMember<bool>(attributes, Keys::firstLaunch)) PrefsKeysMain::setFirstLaunch(*value);
    if (const auto value = readMember<int>(attributes, Keys::firstVersion)) PrefsKeysMain::setFirstVersion(*value);
    if (const auto value = readMember<int>(attributes, Keys::lastVersion)) PrefsKeysMain::setLastVersion(*value);

    const auto active = readMember<bool>(attributes, Keys::abtestActive);
    const auto id = readMember<std::string>(attributes, Keys::abtestID);
    const auto variant = readMember<std::string>(attributes, Keys::abtestVariantName);
    const auto dimension = readMember<int>(attributes, Keys::abtestDimension);
    // The test is handed over only when all four parts were read. With an id, variant and
    // dimension but no active switch, for example, nothing is passed on.
    if (active && id && variant && dimension) ABTestSettings::parseABTestAfterLogin(*active, *id, *variant, *dimension);
}

}  // namespace qm
