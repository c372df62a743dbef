/*
 * Decides whether a spot in the level gets its primary object, its substitute or nothing. The
 * chances are adjusted on creation; at the start the saved counts are loaded, the limits are
 * checked and a first attempt is made. An attempt draws, may wait, and then instantiates a prefab
 * or activates an existing object. Spawns and uses are counted separately: the spawner counts the
 * former, while pickups report the latter through addUsedCount(), and both can be saved between
 * visits.
 */
#include "world/pickups/random_spawner.h"

#include "content/quality/quality_controller.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "platform/core/random.h"
#include "platform/scene/type.h"
#include "state/config_data.h"
#include "state/prefs_keys.h"
#include "world/pickups/money_pickups.h"

namespace qm {
namespace {

enum class Money { None, Gold, Gems };

// Finds out what a prefab pays by making a sample of it and looking at the components on its root
// object.
Money moneyIn(const Prefab& prefab) {
    if (!prefab) return Money::None;
    // Below an inactive object, nothing of the sample comes to life.
    const Ref<Object> holder = Object::create("Sample");
    holder->setActive(false);
    // Doomed before the sample goes in, so both are gone after this frame.
    holder->destroy();
    const Ref<Object> sample = instantiate(prefab, holder);
    if (sample->get<GemScript>()) return Money::Gems;
    return sample->get<GoldScript>() ? Money::Gold : Money::None;
}

}  // namespace

void RandomSpawner::Spawnable::describe(Record<Spawnable>& record) {
    record.field("prefab", &Spawnable::prefab).field("object", &Spawnable::object);
}

void RandomSpawner::describe(Type<RandomSpawner>& type) {
    type.field("isSpawnQualityDependant", &RandomSpawner::isSpawnQualityDependant)
        .field("minimumQuality", &RandomSpawner::minimumQuality)
        .field("isObjectAPrefab", &RandomSpawner::isObjectAPrefab)
        .field("objectToSpawn", &RandomSpawner::objectToSpawn)
        .field("isSecondaryObjectAPrefab", &RandomSpawner::isSecondaryObjectAPrefab)
        .field("objectToSpawnIfNot", &RandomSpawner::objectToSpawnIfNot)
        .field("spawnChanceFirstTime", &RandomSpawner::spawnChanceFirstTime)
        .field("spawnChanceNextTime", &RandomSpawner::spawnChanceNextTime)
        .field("spawnAfterTime", &RandomSpawner::spawnAfterTime)
        .field("isSpawnTimeRandom", &RandomSpawner::isSpawnTimeRandom)
        .field("minSpawnTime", &RandomSpawner::minSpawnTime)
        .field("maxSpawnTime", &RandomSpawner::maxSpawnTime)
        .field("spawnCount", &RandomSpawner::spawnCount)
        .field("usedCount", &RandomSpawner::usedCount)
        .field("maxSpawnCount", &RandomSpawner::maxSpawnCount)
        .field("maxUsedCount", &RandomSpawner::maxUsedCount)
        .field("saveInPrefs", &RandomSpawner::saveInPrefs)
        .field("prefsID", &RandomSpawner::prefsID)
        .field("isLevelExclusive", &RandomSpawner::isLevelExclusive)
        .field("helperToHide", &RandomSpawner::helperToHide)
        .method("addUsedCount", &RandomSpawner::addUsedCount)
        .method("tryToSpawn", &RandomSpawner::tryToSpawn)
        .method("spawnObject1", &RandomSpawner::spawnObject1)
        .method("spawnObject2", &RandomSpawner::spawnObject2);
}

void RandomSpawner::validate() const {
    // An empty entry fits either way. The flags matter because spawnObject() reads only the member
    // that they point to.
    const auto fits = [](const Spawnable& what, bool isPrefab) { return isPrefab ? !what.object : !what.prefab; };
    if (!fits(objectToSpawn, isObjectAPrefab) || !fits(objectToSpawnIfNot, isSecondaryObjectAPrefab)) {
        throw std::invalid_argument("isObjectAPrefab and isSecondaryObjectAPrefab must say which spawns are prefabs");
    }
}

// Calls access with the active level when counts are kept per level, and with no argument
// otherwise. The callers take a parameter pack and pass it on, so one lambda serves both cases.
// Without saveInPrefs nothing is read or written.
template <class Access>
void RandomSpawner::withScope(Access access) const {
    if (!saveInPrefs) return;
    if (isLevelExclusive) {
        access(Levels::Instance()->getActiveLevel());
    } else {
        access();
    }
}

void RandomSpawner::onCreate() {
    if (!isObjectAPrefab) return;
    const Money primary = moneyIn(objectToSpawn.prefab);
    if (GameState::MultiplayerMode()) {
        // In multiplayer, money in either prefab removes the whole spawner.
        if (primary != Money::None || moneyIn(objectToSpawnIfNot.prefab) != Money::None) object().destroy();
    } else if (primary != Money::None) {
        const float multiplier =
            primary == Money::Gems ? ConfigData::GEM_PROBABILITY_MULTIPLIER : ConfigData::GOLD_PROBABILITY_MULTIPLIER;
        // Both chances are scaled here, so that the draw in onStart() already uses the new ones.
        spawnChanceFirstTime *= multiplier;
        spawnChanceNextTime *= multiplier;
    }
}

void RandomSpawner::onStart() {
    if (helperToHide) helperToHide->destroy();
    // Saved counts replace those set by the scene; an ID without any starts at 0.
    withScope([this](const auto&... level) {
        spawnCount = PrefsKeys::getSpawnCount(prefsID, 0, level...);
        usedCount = PrefsKeys::getSpawnEventCount(prefsID, 0, level...);
    });
    // A limit of 0 or less means no limit. With maxSpawnCount 3 and 3 saved spawns, only the
    // substitute remains. This is settled once, and later attempts keep to it.
    spawnSecondary = (maxSpawnCount > 0 && spawnCount >= maxSpawnCount) ||
                     (maxUsedCount > 0 && usedCount >= maxUsedCount) ||
                     (isSpawnQualityDependant && QualityController::Instance()->QualityLevel() < minimumQuality);
    tryToSpawn();
}

// The count picks the chance: the first one applies at 0, the other above 0. With a first chance
// of 0.4 and no spawns yet, a draw of 0.3 gives the primary object, while 0.6 fails, since the
// second test needs an earlier spawn.
bool RandomSpawner::drawsPrimary() const {
    return (rng().value() < spawnChanceFirstTime && spawnCount == 0) ||
           (rng().value() < spawnChanceNextTime && spawnCount > 0);
}

void RandomSpawner::tryToSpawn() {
    const bool isPrimary = !spawnSecondary && drawsPrimary();
    // A lost draw without a substitute leaves the spot empty, and nothing is counted.
    if (!isPrimary && !objectToSpawnIfNot) return;
    if (!spawnAfterTime) return spawnObject(isPrimary);

    // A fixed wait uses maxSpawnTime. A random one lies between the two: 2 and 6 with a draw of
    // 0.25 give 3.
    const float delay = isSpawnTimeRandom ? lerp(minSpawnTime, maxSpawnTime, rng().value()) : maxSpawnTime;
    // What will appear is settled before the wait, not after it.
    invoke(isPrimary ? &RandomSpawner::spawnObject1 : &RandomSpawner::spawnObject2, delay);
}

void RandomSpawner::spawnObject(bool isPrimary) {
    const Spawnable& chosen = isPrimary ? objectToSpawn : objectToSpawnIfNot;
    // An empty choice leaves the spawn flags and the saved count as they were.
    if (!chosen) return;
    if (isPrimary ? isObjectAPrefab : isSecondaryObjectAPrefab) {
        instantiatePrefab(chosen.prefab);
    } else {
        chosen.object->setActive(true);
    }
    (isPrimary ? hasSpawnedPrimary : hasSpawnedSecondary) = true;
    // Substitutes count as spawns too. Only the saved number grows here; spawnCount keeps the
    // value from the start.
    withScope([this](const auto&... level) { PrefsKeys::increaseSpawnCount(prefsID, 1, level...); });
}

void RandomSpawner::instantiatePrefab(const Prefab& prefab) {
    // Made as a child of the spawner, which is how a pickup finds the spawner through its parent.
    instantiate(prefab, object().position(), object().rotation(), object());
}

void RandomSpawner::addUsedCount(int value) {
    // Stops at the limit of int instead of overflowing. The total is saved, not the increase.
    usedCount = saturatingAdd(usedCount, value);
    withScope([this](const auto&... level) { PrefsKeys::setSpawnEventCount(prefsID, usedCount, level...); });
}

}  // namespace qm
