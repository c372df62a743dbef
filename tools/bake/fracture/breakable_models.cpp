/*
 * Searches prefab and scene files for objects that can break and collects the model names they
 * mention. All prefabs are defined before any file is visited, so an object may refer to a prefab
 * from a later file. Prefab files are visited like scenes, which means that a breakable prefab
 * counts even if no scene places it.
 */
#include "bake/fracture/breakable_models.h"

#include <algorithm>
#include <map>

#include "platform/core/files.h"
#include "platform/core/node.h"

namespace qm {
namespace {

class Search {
public:
    void define(const Node& file) {
        // emplace keeps the first definition when a name occurs twice.
        for (const auto& [name, prefab] : file.entries()) prefabs.emplace(name.text(), prefab);
    }

    void visit(const Node& node) {
        if (node.isList()) {
            for (const Node& item : node.items()) visit(item);
        } else if (node.isMap()) {
            if (breaks(node)) noteModels(node);
            // Descends into every value, so objects nested as children are found at any depth.
            for (const auto& [key, value] : node.entries()) visit(value);
        }
    }

    std::set<std::string> found;

private:
    /// The object, then its prefab, that one's prefab, and so on.
    std::vector<Node> ancestry(const Node& object) const {
        std::vector<Node> line{object};
        // The length limit ends prefabs that refer to each other in a circle. With two prefabs the
        // line stops at three layers, the object and both of them.
        while (line.size() <= prefabs.size() && line.back()["prefab"].isText()) {
            const auto prefab = prefabs.find(line.back()["prefab"].text());
            if (prefab == prefabs.end() || !prefab->second.isMap()) break;
            line.push_back(prefab->second);
        }
        return line;
    }

    bool breaks(const Node& object) const {
        const auto isFracture = [](const Node& name) { return name.isText() && name.text() == "FracturedModel"; };
        // The nearest layer that mentions the component decides: an object that lists it under
        // `without` does not break, even if its prefab has it.
        for (const Node& layer : ancestry(object)) {
            if (layer["without"].isList() && std::ranges::any_of(layer["without"].items(), isFracture)) return false;
            if (layer.has("FracturedModel")) return true;
        }
        return false;
    }

    void noteModels(const Node& object) {
        // Accepts the short form as well as the long one: `Model: cup` and `Model: {name: cup}`
        // both give cup.
        const auto within = [](const Node& map, std::string_view key) { return map.isMap() ? map[key] : map; };
        // Takes the names from every layer, including those that a nearer layer overrides, so the
        // result may hold more models than are shown.
        for (const Node& layer : ancestry(object)) {
            for (const Node& name :
                 {within(layer["Model"], "name"), within(layer["with"], "model"), within(layer["params"], "model")}) {
                if (name.isText()) found.insert(name.text());
            }
        }
    }

    std::map<std::string, Node> prefabs;
};

}  // namespace

std::set<std::string> findBreakableModels(const std::filesystem::path& prefabs, const std::filesystem::path& scenes) {
    Search search;
    std::vector<Node> files;
    for (const auto& path : listFiles(prefabs, ".yaml")) search.define(files.emplace_back(Node::load(path)));
    for (const auto& path : listFiles(scenes, ".yaml")) files.push_back(Node::load(path));
    for (const Node& file : files) search.visit(file);
    return search.found;
}

}  // namespace qm
