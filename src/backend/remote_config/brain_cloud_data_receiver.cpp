/*
 * Answers lookups of remote settings from the backend answer held in responseJsonData, falling
 * back on the value that the caller passes in. A lookup goes through find, which asks
 * variantProperty first and plainProperty second, and then turns the text into the wanted type.
 * The caching form also writes the result to the local preferences.
 */
#include "backend/remote_config/brain_cloud_data_receiver.h"

#include "backend/ab_test_settings.h"
#include "backend/brain_cloud_json_helper.h"
#include "backend/remote_config/setting_text.h"
#include "state/prefs_keys_backend.h"

namespace qm {

std::optional<std::string> BrainCloudDataReceiver::plainProperty(const std::string& name) const {
    if (!responseJsonData) return std::nullopt;
    return readMember<std::string>(memberOf(*responseJsonData, name), "value");
}

std::optional<std::string> BrainCloudDataReceiver::variantProperty(const std::string& key) const {
    for (const ABTest& test : ABTestSettings::activeTests) {
        // Tests are tried in list order and the first hit wins: with variant "B" and key "gold"
        // the name asked for is "B_gold".
        if (std::optional<std::string> text = plainProperty(test.variant + '_' + key)) return text;
    }
    return std::nullopt;
}

template <class T>
std::optional<T> BrainCloudDataReceiver::find(const std::string& key) const {
    std::optional<std::string> text = variantProperty(key);
    if (!text) text = plainProperty(key);
    // Text that does not parse counts as not found, and a variant's text that fails does not lead
    // on to the plain property.
    return text ? parseSetting<T>(*text) : std::nullopt;
}

template <class T>
T BrainCloudDataReceiver::getPropertyIfKeyExists(const std::string& key, T valueToReplace) const {
    return find<T>(key).value_or(valueToReplace);
}

template <class T>
T BrainCloudDataReceiver::getPropertyIfKeyExistsAndCache(const std::string& prefsKey, const std::string& key,
                                                         T valueToReplace) const {
    const std::optional<T> found = find<T>(key);
    // Nothing is written here, so a value cached earlier stays in place.
    if (!found) return valueToReplace;
    if constexpr (std::same_as<T, int>) PrefsKeysBackend::setBackendKeyInt(prefsKey, *found, true);
    if constexpr (std::same_as<T, float>) PrefsKeysBackend::setBackendKeyFloat(prefsKey, *found, true);
    if constexpr (std::same_as<T, bool>) PrefsKeysBackend::setBackendKeyBool(prefsKey, *found, true);
    if constexpr (std::same_as<T, std::string>) {
        // find does not tell where its text came from, so the variant is looked up again before a
        // string is stored.
        if (!variantProperty(key)) PrefsKeysBackend::setBackendKeyString(prefsKey, *found, true);
    }
    return *found;
}

// The templates are defined here and not in the header, so other sources can link only to the
// types instantiated below; a new type needs its own lines.
template int BrainCloudDataReceiver::getPropertyIfKeyExists(const std::string&, int) const;
template float BrainCloudDataReceiver::getPropertyIfKeyExists(const std::string&, float) const;
template bool BrainCloudDataReceiver::getPropertyIfKeyExists(const std::string&, bool) const;
template std::string BrainCloudDataReceiver::getPropertyIfKeyExists(const std::string&, std::string) const;
template int BrainCloudDataReceiver::getPropertyIfKeyExistsAndCache(const std::string&, const std::string&, int) const;
template float BrainCloudDataReceiver::getPropertyIfKeyExistsAndCache(const std::string&, const std::string&,
                                                                      float) const;
template bool BrainCloudDataReceiver::getPropertyIfKeyExistsAndCache(const std::string&, const std::string&,
                                                                     bool) const;
template std::string BrainCloudDataReceiver::getPropertyIfKeyExistsAndCache(const std::string&, const std::string&,
                                                                            std::string) const;

}  // namespace qm
