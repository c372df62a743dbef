#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/prefab.h"

namespace qm {

/// Scatters up to three gems over its points as a visit starts.
class GemSpawner : public Component {
public:
    static void describe(Type<GemSpawner>& type);

    void spawnGemInPosition(Vec3 position);

private:
    void onStart() override;
    int drawCount() const;

    Prefab gemObject;
    std::vector<Ref<Object>> spawnPoints;  // by default its children
    // The chances of at least one, two and three gems.
    float spawnProbability = 0.8f;
    float spawn2Probability = 0.17f;
    float spawn3Probability = 0.05f;
};

}  // namespace qm
