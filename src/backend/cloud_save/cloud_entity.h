#pragma once

#include <map>
#include <vector>

#include "backend/ab_test.h"
#include "platform/cloud/wire/json.h"
#include "state/stuff_params.h"

namespace qm {

/// The five documents of the cloud save: built from the stored state as JSON text, and written back into it.
class CloudEntity {
public:
    static std::string loadAllLevelsFromPrefs();
    static std::string loadAllCharactersFromPrefs();
    static std::string loadAllStuffFromPrefs();
    static std::string loadAllPlayerKeysFromPrefs();
    static std::string loadAllMultipleABTestsFromPrefs();
    static std::string parseABTestsToJson(const std::vector<ABTest>& tests);

    // These take a whole entity. What its document lacks stays as it is on the device.

    /// Chooses one of the others by the entity's type.
    static void saveEntityToPrefs(const Json& entity);
    /// A switch that is neither true nor false abandons it.
    static void saveAllLevelsToPrefs(const Json& entity);
    /// Dogs or accessories. One that is listed twice abandons it.
    static void savelAllStuffToPrefs(const Json& entity);
    static void savePlayerKeysToPrefs(const Json& entity);
    static void saveMultipleABTestsToPrefs(const Json& entity);

private:
    using Items = std::map<std::pair<PrefsKeys::StuffType, int>, StuffParams>;

    static void saveStuffToSingletonAndPrefs(const Items& items, PrefsKeys::StuffType kind);
    template <class Entries>
    static void writeStuffPrefsToSingleton(Entries&& entries, const Items& items);

    static constexpr const char* unlockAllLevels = "unlockAllLevels";
    static constexpr const char* gold = "gold";
    static constexpr const char* gems = "gems";
    static constexpr const char* lastMilestoneAchieved = "lastMilestoneAchieved";
};

}  // namespace qm
