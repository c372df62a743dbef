#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/prefab.h"

namespace qm {

class FracturedModel;

/// Bursts a prop into the chunks of the `FracturedModel` on its object.
class customFracture : public Component {
public:
    static void describe(Type<customFracture>& type);

    /// The chunks stay in the scene, and the prop goes.
    void fractureObject();

private:
    void onCreate() override;
    void releaseChunk(Object& chunk) const;

    Ref<FracturedModel> fObj;
    bool findChildrenColliders = false;         // boxes below the chunks are switched on too
    std::vector<Ref<Object>> additionalChunks;  // what the prop held; these must not be below it
    Prefab effect;                              // shown where it bursts
};

}  // namespace qm
