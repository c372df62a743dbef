#pragma once

#include <map>

#include "platform/render/asset_codecs.h"
#include "platform/scene/component.h"

namespace qm {

/// Places a model; data calls it `Model`, as in `Model: vase`.
///
/// Its object gets a `Renderer` for what does not move, and an `Animation` when the model has clips. Parts, bones and
/// grips become objects below it, on its layer, which data can refer to by name and `set` things on. A skinned mesh is
/// on the child "skin".
class ModelInstance : public Component {
public:
    static void describe(Type<ModelInstance>& type);
    /// Does from code what `Model:` does in data.
    static Ref<ModelInstance> addTo(Object& object, ModelPtr model);

    const ModelPtr& model() const { return source; }

private:
    static void expand(Object& object, const Node& fields);
    void build();
    void addRenderer(const ModelNode& node, Object& holder, const std::vector<Ref<Object>>& objects) const;

    ModelPtr source;
    MaterialPtr material;                          ///< replaces the first slot of each mesh
    std::map<std::string, MaterialPtr> materials;  ///< replace the model's own, by their names
    bool castsShadow = true;
};

}  // namespace qm
