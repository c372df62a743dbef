/*
 * Turns each backend value into a text key and reads or writes it through a typed key object made
 * for that one call. Three helpers shape the text: remoteKey picks one of two prefixes, ofTest
 * appends a test's id, and versioned appends a version of the game. A getter and its setter must
 * build the same text, or the stored value is not found and the getter falls back to its default.
 * No value is kept here; the version held by PrefsKeysMain selects which content pack entries are
 * seen.
 */
#include "state/prefs_keys_backend.h"

#include <fmt/format.h>

#include "state/prefs_keys_main.h"

namespace qm {

namespace {

constexpr const char* cachePrefix = "cached_";
constexpr const char* prefix = "analyticsback_";

constexpr StringKey abtest_name{"abtestVariantName", "inactive"};
constexpr IntKey abtest_dimension{"abtestDimension", -1};
constexpr FlagKey abtest_active{"abtestActive"};

constexpr const char* DOWNLOADED = "bundlesDownloaded_v_";
constexpr const char* DOWNLOADED_URL = "bundle_downloaded_url_";
constexpr const char* DOWNLOADED_VERSION = "bundle_downloaded_version_";
constexpr const char* DOWNLOAD_URL = "bundle_download_url_v";
constexpr const char* SOURCE_URL = "bundle_urlSource";
constexpr const char* SOURCE_COUNT = "bundle_max_source_count";
constexpr const char* PRIMARY_SOURCE = "bundle_primary";
// What the two URL getters for packs return when nothing is stored, so a caller has to compare
// with this text before using the result as a URL.
constexpr const char* NO_URL = "1000";
constexpr int NEVER_DOWNLOADED = -100;

std::string remoteKey(const std::string& key, bool cached) {
    // The parentheses matter: + binds tighter than ?:, so without them a cached key would be just
    // "cached_" whatever its name. For "otherGames" and cached false the result is
    // "analyticsback_otherGames", the entry that OTHER_GAMES_LINK also names.
    return (cached ? cachePrefix : prefix) + key;
}

// Takes over only the name of the key, not its default, so accessors with an id pass their own
// default to get where they need one. Id "t7" with abtest_dimension gives "abtestDimension_t7".
std::string ofTest(auto key, const std::string& id) {
    return fmt::format("{}_{}", key.name, id);
}

int currentVersion() {
    // 1000 stands in while no version is stored, so that pack keys can be built even then.
    return PrefsKeysMain::getCurrentVersion(1000);
}

// The default argument is evaluated at each call, so the version is read afresh. At version 12 the
// URL of a pack "base" is under "bundle_downloaded_url_base12"; once the version is 13,
// "bundle_downloaded_url_base13" is read instead and the old entry is no longer seen.
std::string versioned(const std::string& key, int version = currentVersion()) {
    return key + std::to_string(version);
}

}  // namespace

int PrefsKeysBackend::getBackendKeyInt(const std::string& key, int defaultValue, bool cached) {
    return IntKey{remoteKey(key, cached)}.get(defaultValue);
}

bool PrefsKeysBackend::getBackendKeyBool(const std::string& key, bool defaultValue, bool cached) {
    return FlagKey{remoteKey(key, cached)}.get(defaultValue);
}

float PrefsKeysBackend::getBackendKeyFloat(const std::string& key, float defaultValue, bool cached) {
    return FloatKey{remoteKey(key, cached)}.get(defaultValue);
}

std::string PrefsKeysBackend::getBackendKeyString(const std::string& key, std::string_view defaultValue, bool cached) {
    return StringKey{remoteKey(key, cached)}.get(defaultValue);
}

void PrefsKeysBackend::setBackendKeyInt(const std::string& key, int value, bool cached) {
    IntKey{remoteKey(key, cached)}.set(value);
}

void PrefsKeysBackend::setBackendKeyBool(const std::string& key, bool value, bool cached) {
    FlagKey{remoteKey(key, cached)}.set(value);
}

void PrefsKeysBackend::setBackendKeyFloat(const std::string& key, float value, bool cached) {
    FloatKey{remoteKey(key, cached)}.set(value);
}

void PrefsKeysBackend::setBackendKeyString(const std::string& key, std::string_view value, bool cached) {
    StringKey{remoteKey(key, cached)}.set(value);
}

std::string PrefsKeysBackend::getAbtestVariantName() {
    return abtest_name.get();
}

std::string PrefsKeysBackend::getAbtestVariantName(const std::string& id) {
    // Falls back to "EMPTY_TEST", unlike the accessor without an id, whose key carries "inactive".
    return StringKey{ofTest(abtest_name, id)}.get("EMPTY_TEST");
}

void PrefsKeysBackend::setAbtestVariantName(std::string_view val) {
    abtest_name.set(val);
}

void PrefsKeysBackend::setAbtestVariantName(std::string_view val, const std::string& id) {
    StringKey{ofTest(abtest_name, id)}.set(val);
}

int PrefsKeysBackend::getAbtestDimension() {
    return abtest_dimension.get();
}

int PrefsKeysBackend::getAbtestDimension(const std::string& id) {
    return IntKey{ofTest(abtest_dimension, id)}.get(-1);
}

void PrefsKeysBackend::setAbtestDimension(int val) {
    abtest_dimension.set(val);
}

void PrefsKeysBackend::setAbtestDimension(int val, const std::string& id) {
    IntKey{ofTest(abtest_dimension, id)}.set(val);
}

bool PrefsKeysBackend::getAbtestEnabled() {
    return abtest_active.get();
}

bool PrefsKeysBackend::getAbtestEnabled(const std::string& id) {
    return FlagKey{ofTest(abtest_active, id)}.get();
}

void PrefsKeysBackend::setAbtestEnabled(bool val) {
    abtest_active.set(val);
    // Enabling stops here and keeps the variant, id and dimension already stored. Disabling
    // overwrites all three; -1 is also the dimension's default, so it then reads like one never
    // set. The list in abtest_ids is not touched.
    if (val) return;
    setAbtestVariantName("");
    setAbtestID("");
    setAbtestDimension(-1);
}

void PrefsKeysBackend::setAbtestEnabled(bool val, const std::string& id) {
    FlagKey{ofTest(abtest_active, id)}.set(val);
    // The id is part of the key texts, so there is no id entry to reset, and other tests keep
    // their values.
    if (val) return;
    setAbtestVariantName("", id);
    setAbtestDimension(-1, id);
}

bool PrefsKeysBackend::getBundlesDownloadedForCurrentVersion() {
    return getBundlesDownloadedForVersion(currentVersion());
}

void PrefsKeysBackend::setBundlesDownloadedForCurrentVersion(bool val) {
    setBundlesDownloadedForVersion(val, currentVersion());
}

bool PrefsKeysBackend::getBundlesDownloadedForVersion(int version) {
    return FlagKey{versioned(DOWNLOADED, version)}.get();
}

void PrefsKeysBackend::setBundlesDownloadedForVersion(bool val, int version) {
    FlagKey{versioned(DOWNLOADED, version)}.set(val);
}

std::string PrefsKeysBackend::getDownloadedBundleUrl(const std::string& bundleName) {
    return StringKey{versioned(DOWNLOADED_URL + bundleName)}.get(NO_URL);
}

void PrefsKeysBackend::setDownloadedBundleUrl(const std::string& bundleName, std::string_view url) {
    StringKey{versioned(DOWNLOADED_URL + bundleName)}.set(url);
}

int PrefsKeysBackend::getDownloadedBundleVersion(const std::string& bundleName) {
    // -100 tells that nothing is recorded for this pack under the current version, even if another
    // version of the game has an entry.
    return IntKey{versioned(DOWNLOADED_VERSION + bundleName)}.get(NEVER_DOWNLOADED);
}

void PrefsKeysBackend::setDownloadedBundleVersion(const std::string& bundleName, int ver) {
    IntKey{versioned(DOWNLOADED_VERSION + bundleName)}.set(ver);
}

std::string PrefsKeysBackend::getBundleDownloadUrl() {
    return StringKey{versioned(DOWNLOAD_URL)}.get(NO_URL);
}

void PrefsKeysBackend::setBundleDownloadUrl(std::string_view url) {
    StringKey{versioned(DOWNLOAD_URL)}.set(url);
}

std::string PrefsKeysBackend::getBundleUrlSource(int number, int version, std::string_view defaultUrl) {
    return StringKey{versioned(SOURCE_URL, version) + std::to_string(number)}.get(defaultUrl);
}

void PrefsKeysBackend::setBundleUrlSource(int number, int version, std::string_view url) {
    StringKey{versioned(SOURCE_URL, version) + std::to_string(number)}.set(url);
}

int PrefsKeysBackend::getBundleMaxSources(int version) {
    return IntKey{versioned(SOURCE_COUNT, version)}.get();
}

void PrefsKeysBackend::setBundleMaxSources(int cnt, int version) {
    IntKey{versioned(SOURCE_COUNT, version)}.set(cnt);
}

int PrefsKeysBackend::getBundlePrimarySource(int version) {
    return IntKey{versioned(PRIMARY_SOURCE, version)}.get();
}

void PrefsKeysBackend::setBundlePrimarySource(int cnt, int version) {
    IntKey{versioned(PRIMARY_SOURCE, version)}.set(cnt);
}

}  // namespace qm
