/*
 * Moves the save between the device's preferences and the cloud, as entities, statistics and
 * attributes. An entity upload goes through `updateEntity`, which reads first if a download is
 * owed, searches for the entity if no id is stored, and otherwise updates it by id. A statistics
 * upload reads the backend's totals and then adds the difference. Replies arrive later through
 * callbacks, so the static members remember which searches and which statistics update are still
 * running. `beginAccount` must reset that state whenever the account changes, since it would
 * otherwise carry over to the next one.
 */
#include "backend/cloud_save/cloud_prefs_sender.h"

#include <nlohmann/json.hpp>

#include "backend/brain_cloud_json_helper.h"
#include "backend/cloud_prefs_manager.h"
#include "backend/cloud_save/cloud_entity.h"
#include "economy/wallet/gameplay_resources.h"
#include "platform/cloud/cloud.h"
#include "state/prefs_keys_cloud_entities.h"

namespace qm {
namespace {

using Manager = CloudPrefsManager;
using Stored = PrefsKeysCloudEntities;

// Ties an entity type to the preferences that keep its state. `changed` is empty for types without
// such a flag, so test it before use.
struct EntityKeys {
    const char* type;
    StringKey id;
    std::optional<FlagKey> changed;
};

constexpr EntityKeys ENTITIES[] = {
    {Manager::BCLevelsEntityCategoryKey, Stored::levelsCloudEntityId, Stored::levelsCloudEntityChanged},
    {Manager::BCCharactersEntityCategoryKey, Stored::charactersCloudEntityId, Stored::charactersCloudEntityChanged},
    {Manager::BCStuffEntityCategoryKey, Stored::stuffCloudEntityId, Stored::stuffCloudEntityChanged},
    {Manager::BCPlayerKeysCategoryKey, Stored::playerKeysCloudEntityId},
    {Manager::BCMultipleABTestsCategoryKey, Stored::multipleABTestsCloudEntityId},
};

// Compares text, because `type` is a `std::string`. The pointer leads into the static table and
// stays valid; it is null for a type that is not listed.
const EntityKeys* keysOf(const std::string& type) {
    const auto found = std::ranges::find(ENTITIES, type, &EntityKeys::type);
    return found == std::end(ENTITIES) ? nullptr : found;
}

// Callers check the shape of the result, array or object, before using it, which is how an
// unusable reply is turned away.
Json dataMember(const std::string& reply, const char* name) {
    return memberOf(memberOf(parseJson(reply), CloudPrefsSender::BCresponseJsonKey), name);
}

// Shared by the three initial reads, whose failures are reported to the manager. The reads within
// an upload bring their own failure handlers, which only tidy up the state here.
CloudCallbacks reading(std::function<void(const std::string&)> onSuccess) {
    return {std::move(onSuccess), [](int, int, const std::string&) { Manager::Instance()->cloudReadError(); }};
}

}  // namespace

void CloudPrefsSender::beginAccount(bool signedIn) {
    for (const EntityKeys& entity : ENTITIES) {
        entity.id.set("");
        // Written in both cases, so that a newly made account also clears what an earlier one
        // still owed.
        Stored::setDownloadOwed(entity.type, signedIn);
    }
    Stored::setDownloadOwed(BCresponseJsonStatsKey, signedIn);
    // A logout drops the replies that would have ended these.
    awaitingId.clear();
    // If this stayed true, each later `updateStatistics` would take an update to be running and
    // only mark itself as due.
    updatingStatistics = false;
    statisticsDueAgain = false;
}

void CloudPrefsSender::readInitialEntity(const std::string& type) {
    cloud().readEntities(type, reading(std::bind_front(OnReadInitialEntitySuccess, type)));
}

void CloudPrefsSender::OnReadInitialEntitySuccess(const std::string& type, const std::string& reply) {
    const Json entities = dataMember(reply, BCresponseJsonEntitiesKey);
    // An unusable reply leaves the record owed, so the next upload tries the read again. A reply
    // that finds nothing owed is dropped: a second read in flight would otherwise write over
    // progress made since the first was applied.
    if (!entities.is_array() || !Stored::getDownloadOwed(type)) return;
    // An entity without an id or a type can't be updated later, so the record stays owed.
    if (!entities.empty() && !saveEntityIdToPrefs(entities[0])) return;
    // An empty list settles the debt too: the account has no such entity, and the next upload may
    // create it.
    Stored::setDownloadOwed(type, false);
    if (entities.empty()) return;
    CloudEntity::saveEntityToPrefs(entities[0]);
    // A level's wallet would store its old balance again.
    if (const Ref<GameplayResources> wallet = GameplayResources::Instance()) wallet->LoadFromPrefs();
}

void CloudPrefsSender::readInitialStatistics() {
    cloud().readStatistics(reading(OnReadInitialStatsSuccess));
}

void CloudPrefsSender::OnReadInitialStatsSuccess(const std::string& reply) {
    const Json statistics = dataMember(reply, BCresponseJsonStatsKey);
    // The owed check matters as for entities: applying a late duplicate would set the counters
    // back to the values of that reply.
    if (!statistics.is_object() || !Stored::getDownloadOwed(BCresponseJsonStatsKey)) return;
    CloudStatistics::saveStatsFromCloudToPrefs(statistics);
    Stored::setDownloadOwed(BCresponseJsonStatsKey, false);
}

void CloudPrefsSender::readInitialAttributes() {
    cloud().readAttributes(reading(OnReadInitialAttributesSuccess));
}

void CloudPrefsSender::OnReadInitialAttributesSuccess(const std::string& reply) {
    const Json attributes = dataMember(reply, BCresponseJsonAttributesKey);
    if (!attributes.is_object()) return;
    CloudAttributes::saveAttributesFromCloudToPrefs(attributes);
    // Of the three initial reads, only this one reports success to the manager.
    Manager::Instance()->readFromCloudSuccess();
}

// The reply to the creation carries the new id, which is stored for later updates. If it never
// arrives, the id stays empty and the next `updateEntity` searches for the entity.
void CloudPrefsSender::sendInitialEntity(const std::string& document, const std::string& type) {
    cloud().createEntity(type, document, {checkAndSaveEntityIdToPrefs});
}

// The document is added and not assigned, so it gives the right totals only where the account has
// no counts yet.
void CloudPrefsSender::sendInitialStatistics(const std::string& document) {
    cloud().incrementStatistics(document, {});
}

void CloudPrefsSender::sendAttributes(const std::string& document) {
    cloud().updateAttributes(document, false,
                             {[](const std::string&) { Manager::Instance()->attributesSentSuccess(); }});
}

void CloudPrefsSender::updateEntity(const std::string& document, const std::string& type) {
    // The document is dropped here, not queued. It was built before the account's record had been
    // seen.
    if (Stored::getDownloadOwed(type)) return readInitialEntity(type);
    const std::string id = getCachedEntityIdByCategory(type);
    if (id.empty()) return findOrCreateEntity(document, type);

    // The server has lost the entity, as when it went back to a backup: the next upload makes it again.
    const auto forgetIfLost = [type](int, int reasonCode, const std::string&) {
        // Other failures keep the id, since the entity may well still exist.
        if (reasonCode == cloudwire::reason::NO_SUCH_ENTITY) setEntityId("", type);
    };
    cloud().updateEntity(id, type, document, -1, {.failure = forgetIfLost});
}

void CloudPrefsSender::findOrCreateEntity(const std::string& document, const std::string& type) {
    // `second` is false when a search for this type is already running; the call then just
    // replaces the waiting document. With uploads A and B before the reply, one search is made and
    // B is what gets stored, so no second entity is created.
    if (!keysOf(type) || !awaitingId.insert_or_assign(type, document).second) return;
    cloud().readEntities(type, {std::bind_front(onEntitySought, type),
                                [type](int, int, const std::string&) { awaitingId.erase(type); }});
}

void CloudPrefsSender::onEntitySought(const std::string& type, const std::string& reply) {
    // Taken out before the reply is judged, so a bad reply does not block the next search. The
    // handle is empty if `beginAccount` has cleared the map, and the reply is then ignored.
    const auto waiting = awaitingId.extract(type);
    const Json entities = dataMember(reply, BCresponseJsonEntitiesKey);
    if (!waiting || !entities.is_array()) return;
    if (entities.empty()) return sendInitialEntity(waiting.mapped(), type);
    saveEntityIdToPrefs(entities[0]);
    // The id is stored under the type that the entity itself states. If that left the requested
    // type without one, `updateEntity` would start the same search again, without end.
    if (!getCachedEntityIdByCategory(type).empty()) updateEntity(waiting.mapped(), type);
}

void CloudPrefsSender::updateStatistics() {
    if (Stored::getDownloadOwed(BCresponseJsonStatsKey)) return readInitialStatistics();
    // `exchange` returns the old value, so the first call gets false and proceeds. Calls made
    // meanwhile get true, and however many there are, they lead to one more update at the end.
    statisticsDueAgain = std::exchange(updatingStatistics, true);
    if (statisticsDueAgain) return;
    cloud().readStatistics({OnReadStatsSuccess, [](auto&&...) { endStatisticsUpdate(); }});
}

void CloudPrefsSender::OnReadStatsSuccess(const std::string& reply) {
    const Json statistics = dataMember(reply, BCresponseJsonStatsKey);
    if (!statistics.is_object() || Stored::getDownloadOwed(BCresponseJsonStatsKey)) return endStatisticsUpdate();
    const auto end = [](auto&&...) { endStatisticsUpdate(); };
    // Success and failure both end the update. After a failure the next one reads the totals
    // afresh, so its difference does not rest on old numbers.
    cloud().incrementStatistics(Manager::Instance()->getStatsIncrementValues(statistics), {end, end});
}

void CloudPrefsSender::endStatisticsUpdate() {
    // Must come first, or the repeated `updateStatistics` would find an update running and send
    // nothing.
    updatingStatistics = false;
    if (statisticsDueAgain) updateStatistics();
}

std::string CloudPrefsSender::getCachedEntityIdByCategory(const std::string& type) {
    return keysOf(type) ? keysOf(type)->id.get() : "";
}

void CloudPrefsSender::setEntityId(const std::string& id, const std::string& type) {
    const EntityKeys* keys = keysOf(type);
    if (!keys) return;
    keys->id.set(id);
    if (keys->changed) keys->changed->set(false);
}

bool CloudPrefsSender::saveEntityIdToPrefs(const Json& entity) {
    const auto id = readMember<std::string>(entity, BCresponseJsonEntityIdKey);
    const auto type = readMember<std::string>(entity, BCresponseJsonEntityTypeKey);
    if (id && type) setEntityId(*id, *type);
    // Tells whether both members could be read. It is true even for a type that is not in the
    // table, for which nothing is stored.
    return id && type;
}

void CloudPrefsSender::checkAndSaveEntityIdToPrefs(const std::string& reply) {
    // A creation's reply holds the entity directly under `data`, whereas a read puts it in a list
    // one level deeper.
    saveEntityIdToPrefs(memberOf(parseJson(reply), BCresponseJsonKey));
}

}  // namespace qm
