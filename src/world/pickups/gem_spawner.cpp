/*
 * Draws a number of gems at the start and places each on a point of its own. Scene points are used
 * if there are any, or else the object's children.
 */
#include "world/pickups/gem_spawner.h"

#include "platform/core/random.h"
#include "platform/scene/type.h"

namespace qm {

void GemSpawner::describe(Type<GemSpawner>& type) {
    type.field("gemObject", &GemSpawner::gemObject)
        .field("spawnPoints", &GemSpawner::spawnPoints)
        .field("spawnProbability", &GemSpawner::spawnProbability)
        .field("spawn2Probability", &GemSpawner::spawn2Probability)
        .field("spawn3Probability", &GemSpawner::spawn3Probability);
}

// One draw is held against the rarest case first, so the chances nest. With 0.05, 0.17 and 0.8, a
// draw of 0.1 gives two gems, 0.5 gives one and 0.9 none.
int GemSpawner::drawCount() const {
    const float draw = rng().value();
    if (draw < spawn3Probability) return 3;
    if (draw < spawn2Probability) return 2;
    return draw < spawnProbability ? 1 : 0;
}

void GemSpawner::onStart() {
    if (spawnPoints.empty()) spawnPoints = object().children();
    std::erase(spawnPoints, Ref<Object>());
    for (int gems = drawCount(); gems > 0 && !spawnPoints.empty(); --gems) {
        const int points = static_cast<int>(spawnPoints.size());
        // Once the gems left match or outnumber the points, every point gets one and no draw is
        // needed.
        const auto point = spawnPoints.begin() + (points > gems ? rng().range(0, points) : 0);
        spawnGemInPosition((*point)->position());
        // Keeps two gems off the same point.
        spawnPoints.erase(point);
    }
}

void GemSpawner::spawnGemInPosition(Vec3 position) {
    if (gemObject) instantiate(gemObject, position, NO_ROTATION);
}

}  // namespace qm
