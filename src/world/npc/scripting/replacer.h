#pragma once

#include "platform/render/renderer.h"
#include "platform/scene/prefab.h"

namespace qm {

class Footsteps;
class NPC_AI;

/// Swaps a character's rough model for a detailed one, in the same materials, when it starts.
class Replacer : public Component {
public:
    static void describe(Type<Replacer>& type);

    void replace();

private:
    void onStart() override;

    Prefab highPolyObject;
    Ref<Footsteps> ftstp, cashedFTSTP;  // written by scenes, but read by nothing
    Ref<Object> objToReplace;
    Ref<Renderer> rend;
    Ref<NPC_AI> ai;
    std::vector<MaterialPtr> mats;
};

}  // namespace qm
