#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// The texts of the game by key, in every language of `languages.yaml`. A language's texts are read when it is first
/// chosen: a player needs one or two of the thirteen, and reading them all took a fifth of the way to the menu.
class Localization {
public:
    /// Reads a folder laid out like assets/text, with the texts of the first language. Throws a `DataError` for a key
    /// that has two different texts in one language, and for a translation of a key that the first language lacks.
    explicit Localization(const std::filesystem::path& folder);
    /// Reads every language of the folder, with the same checks.
    static void check(const std::filesystem::path& folder);

    std::vector<std::string> languages() const;
    const std::string& language() const { return tables[current].name; }
    /// The current language's folder under assets/text, such as "pt_br": the code by which others name it.
    const std::string& languageFolder() const { return tables[current].folder; }
    /// False, and no change, when there is no such language. Labels with a key follow by themselves. Throws a
    /// `DataError` as the constructor does, for the language's own texts.
    bool setLanguage(std::string_view name);

    bool has(std::string_view key) const { return tables.front().texts.contains(key); }
    /// The text in the current language, else in the first; an unknown key gives itself.
    std::string text(std::string_view key) const;

    std::vector<std::string> keys() const;
    /// The keys that the current language shows in the first language for want of a translation.
    std::vector<std::string> untranslatedKeys() const;

private:
    struct Table {
        std::string name;
        std::string folder;
        std::string like;  ///< the language whose texts fill in for this one's, if any
        bool read = false;
        std::map<std::string, std::string, std::less<>> texts;
    };

    void read(Table& table);
    void readTexts(const std::filesystem::path& file, Table& table) const;

    std::filesystem::path root;
    std::vector<Table> tables;
    std::size_t current = 0;
};

/// The game's table, read from the baked assets on first use.
Localization& localization();

inline std::string localize(std::string_view key) {
    return localization().text(key);
}

}  // namespace qm
