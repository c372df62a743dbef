/*
 * Implements the writes that do more than store one number. Settings and versions go through
 * noticed, which announces the value before storing it; lifetime totals go through addWithDetail,
 * which may also add to a second entry named by detailKey. The detailed getters and setters use
 * that same key, so they see what the adds have stored.
 */
#include "state/prefs_keys_main.h"

#include "platform/core/calendar.h"
#include "platform/core/enum_names.h"

namespace qm {
namespace {

// The enumerator's name follows the total's name directly: totalGoldCollected with Combo gives
// "totalGoldCollectedCombo".
std::string detailKey(IntKey total, auto detail) {
    return std::string(total.name).append(enumName(detail));
}

// The notice comes first, so a listener that reads the key during the call still finds the old
// value. It receives a flag as 0 or 1.
template <class T>
void noticed(StoredKey<T> key, T value) {
    PrefsKeysMain::changing(key.name, static_cast<int>(value));
    key.set(value);
}

// With 50 and Hat, both the total and its Hat entry grow by 50; with None only the total does, so
// the details can sum to less than the total.
template <class Detail>
void addWithDetail(IntKey total, int amount, Detail detail) {
    total.add(amount);
    if (detail != Detail::None) IntKey{detailKey(total, detail)}.add(amount);
}

}  // namespace

void PrefsKeysMain::saveCurrentLaunchTime() {
    // Integer division drops the fraction of a second. The count is too large for a 32-bit int,
    // and text holds it whole.
    currentLaunchTime.set(std::to_string(calendar::localTicks() / calendar::TICKS_PER_SECOND));
}

void PrefsKeysMain::setFirstLaunch(bool isFirst) {
    noticed(isFirstLaunch, isFirst);
}

void PrefsKeysMain::setLastVersion(int val) {
    noticed(lastVersion, val);
}

void PrefsKeysMain::setCurrentVersion(int val) {
    noticed(currentVersion, val);
}

void PrefsKeysMain::setFirstVersion(int val) {
    noticed(firstVersion, val);
}

void PrefsKeysMain::setAdsEnabled(bool isEnabled) {
    noticed(adsEnabled, isEnabled);
}

void PrefsKeysMain::setDefaultQuality(int val) {
    noticed(defaultQuality, val);
}

void PrefsKeysMain::setQuality(int val) {
    noticed(quality, val);
}

void PrefsKeysMain::addTotalGoldCollected(int val, ResourcesSource source) {
    addWithDetail(totalGoldCollected, val, source);
}

int PrefsKeysMain::getTotalGoldCollectedDetailed(ResourcesSource source) {
    return IntKey{detailKey(totalGoldCollected, source)}.get();
}

void PrefsKeysMain::setTotalGoldCollectedDetailed(int val, ResourcesSource source) {
    // Replaces the detail alone; the total is not adjusted to match.
    IntKey{detailKey(totalGoldCollected, source)}.set(val);
}

void PrefsKeysMain::addTotalGemsCollected(int val, ResourcesSource source) {
    addWithDetail(totalGemsCollected, val, source);
}

int PrefsKeysMain::getTotalGemsCollectedDetailed(ResourcesSource source) {
    return IntKey{detailKey(totalGemsCollected, source)}.get();
}

void PrefsKeysMain::setTotalGemsCollectedDetailed(int val, ResourcesSource source) {
    IntKey{detailKey(totalGemsCollected, source)}.set(val);
}

void PrefsKeysMain::addTotalGoldSpent(int val, PurchaseCategory category) {
    addWithDetail(totalGoldSpent, val, category);
}

int PrefsKeysMain::getTotalGoldSpentDetailed(PurchaseCategory category) {
    return IntKey{detailKey(totalGoldSpent, category)}.get();
}

void PrefsKeysMain::setTotalGoldSpentDetailed(int val, PurchaseCategory category) {
    IntKey{detailKey(totalGoldSpent, category)}.set(val);
}

void PrefsKeysMain::addTotalGemsSpent(int val, PurchaseCategory category) {
    addWithDetail(totalGemsSpent, val, category);
}

int PrefsKeysMain::getTotalGemsSpentDetailed(PurchaseCategory category) {
    return IntKey{detailKey(totalGemsSpent, category)}.get();
}

void PrefsKeysMain::setTotalGemsSpentDetailed(int val, PurchaseCategory category) {
    IntKey{detailKey(totalGemsSpent, category)}.set(val);
}

}  // namespace qm
