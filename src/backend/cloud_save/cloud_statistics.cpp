/*
 * Converts the lifetime counters between preferences, JSON and the fields of `CloudStatistics`,
 * and works out what to add to the backend. One table links each plain counter's name to its
 * field, and `forEachStatistic` drives loading, writing, subtracting and saving from it. Counters
 * split by source or category have no fields; they live in `detailedStats`, whose names
 * `detailedNames` generates. For an upload, `getIncrementValues` loads the device's values, parses
 * the backend's and returns the differences as a document.
 */
#include "backend/cloud_save/cloud_statistics.h"

#include <nlohmann/json.hpp>

#include "backend/brain_cloud_json_helper.h"
#include "backend/cloud_save/cloud_keys.h"
#include "platform/core/enum_names.h"
#include "state/prefs_keys_main.h"
#include "state/static_helpers.h"

namespace qm {
namespace {

using Keys = CloudStatisticsKeys;

// The alternative held by the variant decides whether the counter is read and stored as an int or
// a float, so the field must have the type of the preference.
struct Statistic {
    std::string_view name;
    std::variant<int CloudStatistics::*, float CloudStatistics::*> field;
};

// A counter missing from this table is neither loaded, sent nor saved. The order here is the order
// of members in `toJson`.
constexpr Statistic STATISTICS[] = {
    {Keys::launchCnt, &CloudStatistics::launchCnt},
    {Keys::rewardedFBShares, &CloudStatistics::rewardedFBShares},
    {Keys::rewardedTwitterShares, &CloudStatistics::rewardedTwitterShares},
    {Keys::successFBShares, &CloudStatistics::successFBShares},
    {Keys::successTwitterShares, &CloudStatistics::successTwitterShares},
    {Keys::totalApplicationActivations, &CloudStatistics::totalApplicationActivations},
    {Keys::totalGemsCollected, &CloudStatistics::totalGemsCollected},
    {Keys::totalGemsSpent, &CloudStatistics::totalGemsSpent},
    {Keys::totalGoldCollected, &CloudStatistics::totalGoldCollected},
    {Keys::totalGoldSpent, &CloudStatistics::totalGoldSpent},
    {Keys::totalLevelsLoaded, &CloudStatistics::totalLevelsLoaded},
    {Keys::totalScenesLoaded, &CloudStatistics::totalScenesLoaded},
    {Keys::totalTimeApplicationActive, &CloudStatistics::totalTimeApplicationActive},
    {Keys::totalTimePlayed, &CloudStatistics::totalTimePlayed},
    {Keys::totalTimeChallengesStarted, &CloudStatistics::totalTimeChallengesStarted},
    {Keys::totalTimeChallengesFinished, &CloudStatistics::totalTimeChallengesFinished},
    {Keys::totalPointsTimeChallenge, &CloudStatistics::totalPointsTimeChallenge},
    {Keys::totalPointsFreePlay, &CloudStatistics::totalPointsFreePlay},
    {Keys::multiplayerGamesStarted, &CloudStatistics::multiplayerGamesStarted},
    {Keys::multiplayerRoundsCompleted, &CloudStatistics::multiplayerRoundsCompleted},
    {Keys::multiplayerRoundsStarted, &CloudStatistics::multiplayerRoundsStarted},
    {Keys::multiplayerRoundsWon, &CloudStatistics::multiplayerRoundsWon},
    {Keys::multiplayerTotalTimePlayed, &CloudStatistics::multiplayerTotalTimePlayed},
    {Keys::totalPointsMultiplayer, &CloudStatistics::totalPointsMultiplayer},
};

/// Calls `visit(name, field)` for each named statistic, in the order of the document.
template <class Visit>
void forEachStatistic(Visit visit) {
    for (const Statistic& statistic : STATISTICS) {
        // `std::visit` hands over a typed member pointer, so the visitor is compiled for ints and
        // for floats and must accept both.
        std::visit([&](auto field) { visit(statistic.name, field); }, statistic.field);
    }
}

// Gives 26 names: two bases with seven sources, then two with six categories. What `enumName`
// returns becomes part of the stored keys. The order is the same on each call, which the
// subtraction by index depends on.
std::vector<std::string> detailedNames() {
    using Source = PrefsKeysMain::ResourcesSource;
    using Category = PrefsKeysMain::PurchaseCategory;
    std::vector<std::string> names;
    for (const std::string_view base : {Keys::totalGoldCollectedDetailed, Keys::totalGemsCollectedDetailed}) {
        for (const Source source : {Source::Bonus, Source::Collected, Source::Combo, Source::Interaction,
                                    Source::Multiplayer, Source::SocialReward, Source::TimeChallege}) {
            names.push_back(fmt::format("{}{}", base, enumName(source)));
        }
    }
    for (const std::string_view base : {Keys::totalGoldSpentDetailed, Keys::totalGemsSpentDetailed}) {
        for (const Category category : {Category::Character, Category::Collar, Category::Glasses, Category::Hat,
                                        Category::Level, Category::Shoes}) {
            names.push_back(fmt::format("{}{}", base, enumName(category)));
        }
    }
    return names;
}

float difference(float device, float backend) {
    return device - backend;
}

int difference(int device, int backend) {
    using Limits = std::numeric_limits<int>;
    // Subtracts in 64 bits, because the result may not fit an int: 2000000000 less -2000000000 is
    // 4000000000, which is clamped to 2147483647. A result below zero is kept, so 3 on the device
    // against 5 gives -2.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{device} - backend, Limits::min(), Limits::max()));
}

}  // namespace

CloudStatistics::CloudStatistics(const Json& backend) {
    // The template parameter takes the field's type from the member pointer, so `readMember` is
    // asked for that type.
    forEachStatistic([&]<class T>(std::string_view name, T CloudStatistics::*field) {
        this->*field = readMember<T>(backend, name).value_or(0);
    });
    initEmptyDetailedStats();
    readDetailedStats(backend);
}

void CloudStatistics::initEmptyDetailedStats() {
    // Clearing first keeps a repeated call from listing the names twice.
    detailedStats.clear();
    for (const std::string& name : detailedNames()) detailedStats.emplace_back(name, 0);
}

void CloudStatistics::readDetailedStats(const Json& backend) {
    // Fills in only the names already listed, so `initEmptyDetailedStats` has to run before it.
    for (auto& [name, value] : detailedStats) value = readMember<int>(backend, name).value_or(0);
}

void CloudStatistics::loadFromCurrentPrefs() {
    // Overwrites the object's fields with what the device holds now, whatever they contained
    // before.
    forEachStatistic(
        [&]<class T>(std::string_view name, T CloudStatistics::*field) { this->*field = StoredKey<T>{name}.get(); });
    initEmptyDetailedStats();
    for (auto& [name, value] : detailedStats) value = IntKey{name}.get();
}

std::string CloudStatistics::toJson() const {
    // The ordered variant keeps the order of insertion; the default `nlohmann::json` would sort
    // the members by name.
    nlohmann::ordered_json document;
    forEachStatistic([&](std::string_view name, auto field) { document[name] = this->*field; });
    for (const auto& [name, value] : detailedStats) document[name] = value;
    return document.dump();
}

// With 120 on the device and 100 on the backend, the increment is 20. Counters that agree are
// still written, as 0. As a side effect, this object ends up holding the device's current values.
std::string CloudStatistics::getIncrementValues(const Json& backend) {
    loadFromCurrentPrefs();
    const CloudStatistics theirs(backend);
    // A new object has an empty `detailedStats`, which the step below appends to. Reusing the last
    // one would leave its entries in front of the new ones.
    cloudStatsIncrementValues = std::make_shared<CloudStatistics>();
    CloudStatistics& increments = *cloudStatsIncrementValues;
    forEachStatistic(
        [&](std::string_view, auto field) { increments.*field = difference(this->*field, theirs.*field); });
    setIncrementValuesForDetailedStats(theirs, increments);
    return increments.toJson();
}

void CloudStatistics::setIncrementValuesForDetailedStats(const CloudStatistics& backend,
                                                         CloudStatistics& increments) const {
    for (std::size_t index = 0; index < detailedStats.size(); ++index) {
        const auto& [name, value] = detailedStats[index];
        StaticHelpers::Log("key " + name);
        // Pairs the entries by index, which works because both lists were built by
        // `initEmptyDetailedStats`. `at` throws if the backend's list is shorter.
        increments.detailedStats.emplace_back(name, difference(value, backend.detailedStats.at(index).second));
    }
}

void CloudStatistics::saveStatsFromCloudToPrefs(const Json& backend) {
    forEachStatistic([&]<class T>(std::string_view name, T CloudStatistics::*) {
        // Sets the counter and does not add to it. A 0 that is present is stored, while an absent
        // member leaves the device's value in place.
        if (const std::optional<T> value = readMember<T>(backend, name)) StoredKey<T>{name}.set(*value);
    });
    saveDetailedStatsToPrefs(backend);
}

void CloudStatistics::saveDetailedStatsToPrefs(const Json& backend) {
    // Being static, it has no `detailedStats` to walk through and generates the names anew.
    for (const std::string& name : detailedNames()) {
        if (const std::optional<int> value = readMember<int>(backend, name)) IntKey{name}.set(*value);
    }
}

}  // namespace qm
