#pragma once

#include <deque>
#include <unordered_map>

#include "platform/scene/library.h"
#include "platform/scene/type.h"

namespace qm {

/// Builds objects off stage, from data or by cloning. They are inactive there, so no callback runs and no search finds
/// them until the whole is ready; after a mistake in the data they vanish with the assembly.
class Assembly final : private ReadContext {
public:
    Assembly();

    void addScene(const Node& objects);
    Object& addPrefab(const Prefab& prefab);
    Object& addClone(Object& original);
    /// The unnamed object that holds what has been added.
    Object& top() { return *workshop; }

    /// Asks each component that came from data whether it makes sense.
    void validate() const;
    /// Moves everything into the scene and runs its creation steps. Returns the top objects.
    std::vector<Ref<Object>> bringToLife(Ref<Object> parent);

private:
    /// The descriptions of one object, each overriding those before: its prefabs, itself, and `set` entries.
    using Layers = std::vector<Node>;

    struct Recipe {
        Layers layers;
        std::vector<const Library::Definition*> prefabs;
        std::string name;
    };
    /// An entry of a `set` that is waiting for the objects that it names.
    struct Override {
        Node::Entry entry;
        const Object* owner;
        bool used = false;
    };
    struct Authored {
        Component* component;
        Node key;
        std::vector<Node::Entry> fields;
    };

    void place(const Node& node, Object& parent);
    void unfold(const Node& node, Recipe& recipe) const;
    void build(Object& object, Layers layers);
    void applyOverrides(const Object& object, Layers& layers);
    void applyProperties(Object& object, const Node& layer) const;
    void addComponents(Object& object, const Layers& layers);
    void mergeComponent(Object& object, const Node::Entry& entry, std::size_t firstAuthored);
    void readFields();

    Ref<Object> resolve(const Node& reference, Filter accepts, const std::type_info& wanted) const override;
    bool isScopeOf(const Object& object, const Node& reference) const;

    Object& copyTree(Object& original, Object& parent, CloneMap& copies);

    std::unique_ptr<Object> workshop;
    std::deque<Override> overrides;  // outermost first
    std::vector<Authored> authored;
    std::unordered_map<const Object*, std::vector<const Library::Definition*>> instances;
    Object* reading = nullptr;
    int depth = 0;
    bool isWholeScene = false;
};

}  // namespace qm
