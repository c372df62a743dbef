#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/node.h"

namespace qm {

/// The scenes and prefabs that can be loaded, read from the assets when they are first asked for.
class Library {
public:
    /// A prefab, with the lines of its file that it takes up.
    struct Definition {
        Node node;
        int firstLine = 0;
        int endLine = 0;

        bool contains(const Node& part) const {
            return part.line() >= firstLine && part.line() < endLine && part.file() == node.file();
        }
    };

    /// From the `scenes` and `prefabs` folders below this one, rather than from the baked assets.
    void readFrom(std::filesystem::path assetFolder) { folder = std::move(assetFolder); }

    const Definition* findPrefab(const std::string& name);
    /// Throws when there is no such scene.
    const Node& scene(const std::string& name);
    std::vector<std::string> prefabNames();
    std::vector<std::string> sceneNames() const;

    /// The scenes, and the prefabs, that have been read or added so far.
    std::vector<std::string> scenesKnown() const;
    std::vector<std::string> prefabsKnown() const;
    /// Takes what another library of the same assets has read already, so as not to read it again; what this one has
    /// stays as it is.
    void takeKnown(const Library& other);

    /// For fixtures. These replace what the assets have under the same names.
    void addPrefabs(const Node& file);
    void addScene(const std::string& name, Node objects) { scenes[name] = std::move(objects); }

private:
    using Definitions = std::map<std::string, Definition>;

    static void collect(const Node& file, Definitions& into);
    std::vector<std::filesystem::path> filesIn(const char* kind) const;
    void readPrefabs();

    std::filesystem::path folder;
    Definitions prefabs;
    std::map<std::string, Node> scenes;
    bool prefabsRead = false;
};

}  // namespace qm
