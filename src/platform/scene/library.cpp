/*
 * Finds scenes and prefabs by name and keeps what it has parsed. Scenes are loaded one file at a
 * time. For prefabs in the baked assets, a quick skim tells which file to parse, and reading all
 * of them is the fallback; with a folder set, the first miss reads them all. Whatever is already
 * held wins over what is read later, which is how added fixtures keep their place.
 */
#include "platform/scene/library.h"

#include <climits>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/assets.h"
#include "platform/core/files.h"

namespace qm {
namespace {

using PrefabIndex = std::map<std::string, std::filesystem::path>;

/// Parsing is slow, so this only skims: a prefab's name is a key at the very start of a line.
PrefabIndex skim(const std::vector<std::filesystem::path>& files) {
    PrefabIndex index;
    for (const std::filesystem::path& file : files) {
        std::istringstream lines(readFile(file).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            const std::size_t end = line.find_first_of(": #");
            // An indented line or a comment stops at its first character, which is no colon, and
            // is passed over; "tree: {" yields "tree". If two files share a name, the first one
            // keeps it.
            if (end != std::string::npos && line[end] == ':') index.emplace(line.substr(0, end), file);
        }
    }
    return index;
}

}  // namespace

const Library::Definition* Library::findPrefab(const std::string& name) {
    // The bake has checked the baked files against each other, so one of them may be read alone.
    if (folder.empty() && !prefabsRead && !prefabs.contains(name)) {
        // Built on the first miss and then shared by every library that reads the baked assets.
        static const PrefabIndex index = skim(filesIn("prefabs"));
        if (const auto place = index.find(name); place != index.end()) {
            Definitions read;
            // The whole file is taken in, so its other prefabs are found without another load.
            // `merge` leaves names that are already held untouched.
            collect(Node::load(place->second), read);
            prefabs.merge(read);
        }
    }
    // Reached with a folder set, or when the skim did not find the name. The full read happens
    // once, so later unknown names cost only a lookup.
    if (!prefabs.contains(name)) readPrefabs();
    const auto found = prefabs.find(name);
    return found == prefabs.end() ? nullptr : &found->second;
}

const Node& Library::scene(const std::string& name) {
    if (const auto known = scenes.find(name); known != scenes.end()) return known->second;
    for (const std::filesystem::path& file : filesIn("scenes")) {
        // The file's name without its extension is the scene's name. The returned reference stays
        // good while other scenes are added, since a map does not move its elements.
        if (file.stem() == name) return scenes.emplace(name, Node::load(file)).first->second;
    }
    throw DataError(fmt::format("unknown scene '{}'", name));
}

std::vector<std::string> Library::prefabNames() {
    // Names alone would not need parsing, but the full read also reports bad files and duplicates.
    readPrefabs();
    std::vector<std::string> names;
    for (const auto& [name, definition] : prefabs) names.push_back(name);
    return names;
}

std::vector<std::string> Library::sceneNames() const {
    std::vector<std::string> names;
    for (const std::filesystem::path& file : filesIn("scenes")) names.push_back(file.stem());
    return names;
}

std::vector<std::string> Library::scenesKnown() const {
    std::vector<std::string> names;
    for (const auto& [name, objects] : scenes) names.push_back(name);
    return names;
}

std::vector<std::string> Library::prefabsKnown() const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : prefabs) names.push_back(name);
    return names;
}

void Library::takeKnown(const Library& other) {
    // The same name may mean something else in another folder, so only libraries of the same
    // folder share.
    if (other.folder != folder) return;
    prefabs.insert(other.prefabs.begin(), other.prefabs.end());
    scenes.insert(other.scenes.begin(), other.scenes.end());
}

void Library::addPrefabs(const Node& file) {
    Definitions added;
    collect(file, added);
    // Merging the old into the new makes the added definitions win. Pointers from `findPrefab` to
    // a definition replaced here end with it.
    added.merge(prefabs);
    prefabs = std::move(added);
}

void Library::collect(const Node& file, Definitions& into) {
    const std::span<const Node::Entry> entries = file.entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& [key, node] = entries[index];
        if (!node.isMap()) throw key.error("a prefab file maps each prefab's name to its object");
        const int endLine = index + 1 < entries.size() ? entries[index + 1].key.line() : INT_MAX;
        const auto [place, isNew] = into.emplace(key.text(), Definition{node, key.line(), endLine});
        // `emplace` does not overwrite, so `place` is the earlier definition, possibly from
        // another file collected into the same map.
        if (!isNew) throw key.error(fmt::format("prefab '{}' is also in {}", key.text(), place->second.node.file()));
    }
}

std::vector<std::filesystem::path> Library::filesIn(const char* kind) const {
    return listFiles(folder.empty() ? assetPath(kind) : folder / kind, ".yaml");
}

void Library::readPrefabs() {
    if (prefabsRead) return;
    Definitions read;
    // Collected apart from `prefabs`, so that a name already held is not taken for a duplicate. If
    // a file throws, nothing is merged and the next call reads again.
    for (const std::filesystem::path& file : filesIn("prefabs")) collect(Node::load(file), read);
    prefabs.merge(read);
    prefabsRead = true;
}

}  // namespace qm
