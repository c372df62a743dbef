/*
 * Looks texts up by key in one table per language, each filled when it is first needed. The first
 * language is read at construction, because has(), the check of translations and the fallback in
 * text() all rest on it. A language with a `like` borrows the texts it lacks from that other one
 * when it is read, so lookups need no chain.
 */
#include "platform/widgets/localization.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/core/node.h"

namespace qm {

Localization::Localization(const std::filesystem::path& folder) : root(folder) {
    const Node list = Node::load(folder / "languages.yaml");
    for (const Node& entry : list.items()) {
        entry.allowKeys({"name", "folder", "like"});
        const Node& like = entry["like"];
        // `tables` holds just the languages above this entry. So `like` cannot form a circle,
        // which would keep read() from ending, and the first language cannot have one.
        if (like && std::ranges::find(tables, like.text(), &Table::name) == tables.end()) {
            throw like.error(fmt::format("no language '{}' above this one", like.text()));
        }
        tables.push_back({entry.at("name").text(), entry.at("folder").text(), like ? like.text() : ""});
    }
    if (tables.empty()) throw list.error("no languages");
    read(tables.front());
}

void Localization::check(const std::filesystem::path& folder) {
    Localization all(folder);
    for (Table& table : all.tables) all.read(table);
}

void Localization::read(Table& table) {
    if (table.read) return;
    for (const auto& file : listFiles(root / table.folder, ".yaml")) readTexts(file, table);
    if (!table.like.empty()) {
        Table& model = *std::ranges::find(tables, table.like, &Table::name);
        read(model);
        // insert() leaves existing keys alone, so the language's own texts win over the borrowed
        // ones. That is why its files are read first.
        table.texts.insert(model.texts.begin(), model.texts.end());
    }
    // Set last: after an exception the table still counts as unread, and the next call tries
    // again.
    table.read = true;
}

void Localization::readTexts(const std::filesystem::path& file, Table& table) const {
    const Node texts = Node::load(file);
    for (const auto& [key, value] : texts.entries()) {
        if (&table != &tables.front() && !has(key.text())) {
            throw key.error(fmt::format("text key '{}' has no {} text", key.text(), tables.front().name));
        }
        // emplace() keeps the first text of a key. Repeating a key with the same text is therefore
        // accepted, and a different text throws.
        const std::string& known = table.texts.emplace(key.text(), value.text()).first->second;
        if (known != value.text()) throw key.error(fmt::format("text key '{}' already reads '{}'", key.text(), known));
    }
}

std::vector<std::string> Localization::languages() const {
    std::vector<std::string> names;
    for (const Table& table : tables) names.push_back(table.name);
    return names;
}

bool Localization::setLanguage(std::string_view name) {
    const auto found = std::ranges::find(tables, name, &Table::name);
    if (found == tables.end()) return false;
    // Comes before the switch, so the current language stays when reading throws.
    read(*found);
    current = found - tables.begin();
    return true;
}

std::string Localization::text(std::string_view key) const {
    for (const Table* table : {&tables[current], &tables.front()}) {
        if (const auto found = table->texts.find(key); found != table->texts.end()) return found->second;
    }
    return std::string(key);
}

std::vector<std::string> Localization::keys() const {
    std::vector<std::string> all;
    for (const auto& entry : tables.front().texts) all.push_back(entry.first);
    return all;
}

std::vector<std::string> Localization::untranslatedKeys() const {
    std::vector<std::string> missing = keys();
    // Texts borrowed through `like` are in the table too, so their keys do not count as missing.
    std::erase_if(missing, [&](const std::string& key) { return tables[current].texts.contains(key); });
    return missing;
}

Localization& localization() {
    static Localization table(assetPath("text"));
    return table;
}

}  // namespace qm
