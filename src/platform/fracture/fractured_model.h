#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/model.h"
#include "platform/scene/component.h"
#include "platform/scene/prefab.h"

namespace qm {

/// Lets the `Model` on its object burst into the chunks that the bake has cut from it (see assets/chunks).
class FracturedModel : public Component {
public:
    /// The chunks of "vase" are the nodes of the model "vase_chunks".
    static constexpr const char* CHUNKS_SUFFIX = "_chunks";
    /// What the faces of the cuts are made of in that model.
    static constexpr const char* SPLIT_MATERIAL = "split_face";

    static void describe(Type<FracturedModel>& type);

    /// Each has a renderer, a collider and a body. They are made when first asked for, and wait as inactive children.
    const std::vector<Ref<Object>>& chunks();

    /// Hides the model and sets its chunks free, once. They share the mass and the momentum of the object's body, and
    /// fly away from a point in the world: at 3 m/s for a force of 50 on 1 kg.
    void explode(Vec3 point, float force);

    /// For the faces of the cuts, in chunks that are still to be made; by default they match the outside.
    MaterialPtr splitMaterial;

private:
    void onCreate() override;
    void validate() const override;

    ModelPtr chunkModel() const;
    void prepareHulls();
    Ref<Object> makeChunk(const ModelNode& node) const;
    MaterialPtr materialFor(const MaterialPtr& baked) const;

    /// What each chunk starts as, to give it more components or a collider with another bounce.
    Prefab chunk;

    std::map<std::string, MaterialPtr> tints;  // what the object had in place of the model's materials, by their names
    std::vector<Ref<Object>> pieces;
    std::vector<std::shared_ptr<const void>> hullsAhead;
    bool exploded = false;
};

}  // namespace qm
