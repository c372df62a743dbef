#pragma once

#include <map>

#include "platform/cloud/wire/json.h"

namespace qm {

/// The requests of the cloud save, and what becomes of their replies. The player is told of no failure: the next
/// upload sends everything again.
///
/// After a sign-in, each record is *owed* until the account's has been read, also across launches. An upload of an
/// owed record reads it instead, so that a device never overwrites progress that it has not seen.
class CloudPrefsSender {
public:
    static constexpr const char* BCresponseJsonKey = "data";
    static constexpr const char* BCresponseJsonEntityTypeKey = "entityType";
    static constexpr const char* BCresponseJsonStatsKey = "statistics";
    static constexpr const char* BCresponseJsonAttributesKey = "attributes";
    static constexpr const char* BCresponseJsonEntitiesKey = "entities";
    static constexpr const char* BCresponseJsonEntityIdKey = "entityId";

    /// Forgets what belonged to any earlier account. One that was signed in to, rather than made, owes every record.
    static void beginAccount(bool signedIn);

    static void readInitialEntity(const std::string& type);
    static void readInitialStatistics();
    static void readInitialAttributes();

    static void sendInitialEntity(const std::string& document, const std::string& type);
    static void sendInitialStatistics(const std::string& document);
    static void sendAttributes(const std::string& document);
    /// Without a stored id, it looks for the account's entity of that type, and makes one when there is none.
    static void updateEntity(const std::string& document, const std::string& type);
    /// One at a time, since two would each add the same difference.
    static void updateStatistics();

    /// Empty when there is none.
    static std::string getCachedEntityIdByCategory(const std::string& type);
    static void setEntityId(const std::string& id, const std::string& type);
    static bool saveEntityIdToPrefs(const Json& entity);
    static void checkAndSaveEntityIdToPrefs(const std::string& reply);

private:
    static void OnReadInitialEntitySuccess(const std::string& type, const std::string& reply);
    static void OnReadInitialStatsSuccess(const std::string& reply);
    static void OnReadInitialAttributesSuccess(const std::string& reply);
    static void OnReadStatsSuccess(const std::string& reply);

    static void findOrCreateEntity(const std::string& document, const std::string& type);
    static void onEntitySought(const std::string& type, const std::string& reply);
    static void endStatisticsUpdate();

    /// The newest document of each type whose entity is being looked for.
    static inline std::map<std::string, std::string> awaitingId;
    static inline bool updatingStatistics = false;
    static inline bool statisticsDueAgain = false;
};

}  // namespace qm
