#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/prefab.h"

namespace qm {

/// Decides, once a visit, whether its primary object appears or else its secondary one. It can remember how often it
/// has spawned and how often that was collected, and retire the primary for good.
class RandomSpawner : public Component {
public:
    /// A prefab to create, written as its name, or an inactive object of the scene to activate: `{object: NAME}`.
    struct Spawnable {
        static void describe(Record<Spawnable>& record);
        explicit operator bool() const { return prefab || object; }

        Prefab prefab;
        Ref<Object> object;
    };

    static void describe(Type<RandomSpawner>& type);

    /// For a pickup to report that it has been collected.
    void addUsedCount(int value);
    bool HasSpawnedPrimary() const { return hasSpawnedPrimary; }
    bool HasSpawnedSecondary() const { return hasSpawnedSecondary; }

    void tryToSpawn();
    void spawnObject(bool isPrimary);
    void spawnObject1() { spawnObject(true); }
    void spawnObject2() { spawnObject(false); }

private:
    void onCreate() override;
    void onStart() override;
    void validate() const override;

    bool drawsPrimary() const;
    void instantiatePrefab(const Prefab& prefab);
    /// Calls `access` with the active level when the counts are stored per level, and otherwise with nothing.
    template <class Access>
    void withScope(Access access) const;

    bool isObjectAPrefab = false;
    Spawnable objectToSpawn;
    bool isSecondaryObjectAPrefab = false;
    Spawnable objectToSpawnIfNot;
    float spawnChanceFirstTime = 1;  // while it has never spawned anything
    float spawnChanceNextTime = 1;

    // Each of these rules the primary out; a count of 0 sets no limit.
    bool isSpawnQualityDependant = false;
    int minimumQuality = 0;
    int maxSpawnCount = 0;
    int maxUsedCount = 0;

    bool spawnAfterTime = false;
    bool isSpawnTimeRandom = true;  // otherwise it takes `maxSpawnTime`
    float minSpawnTime = 0;
    float maxSpawnTime = 60;

    bool saveInPrefs = false;
    std::string prefsID;
    bool isLevelExclusive = false;
    Ref<Object> helperToHide;  // a marker for the level's builder

    int spawnCount = 0;
    int usedCount = 0;
    bool spawnSecondary = false;
    bool hasSpawnedPrimary = false;
    bool hasSpawnedSecondary = false;
};

}  // namespace qm
