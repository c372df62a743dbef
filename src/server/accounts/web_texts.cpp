/*
 * Loads the reset texts from a JSON table and picks the language that suits a request. `choose`
 * tries the game's language first, then the tags that `wanted` reads from the browser's header,
 * and falls back to the first entry. Folder names and browser tags are compared in one form, the
 * one that `folderOf` gives.
 */
#include "server/accounts/web_texts.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/assets.h"

namespace qm {
namespace {

/// A browser's languages come best first and seldom number more than a handful.
constexpr std::size_t MOST_CHOICES = 16;

// Changes ASCII letters only, whatever the locale.
char lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

/// "pt_br" and "pt-BR" alike give "pt_br".
std::string folderOf(std::string_view tag) {
    std::string folder;
    for (const char letter : tag) folder += letter == '-' ? '_' : lower(letter);
    return folder;
}

// Only the first `_` becomes a hyphen, and what follows it is put in capitals: "pt_br" gives
// "pt-BR", while "de" stays as it is.
std::string tagOf(const std::string& folder) {
    std::string tag = folder;
    const std::size_t cut = tag.find('_');
    if (cut == std::string::npos) return tag;
    tag[cut] = '-';
    std::transform(
        tag.begin() + static_cast<std::ptrdiff_t>(cut), tag.end(), tag.begin() + static_cast<std::ptrdiff_t>(cut),
        [](char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter; });
    return tag;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

/// The tags of an Accept-Language header, most wanted first. Those with a weight of 0 are refused, so left out.
std::vector<std::string_view> wanted(std::string_view header) {
    // The tags are views into `header`, so its text must outlive the result.
    std::vector<std::pair<double, std::string_view>> choices;
    while (!header.empty() && choices.size() < MOST_CHOICES) {
        const std::size_t comma = header.find(',');
        std::string_view choice = header.substr(0, comma);
        header = comma == std::string_view::npos ? "" : header.substr(comma + 1);

        // A tag without a weight counts as 1: "de;q=0.5, en, fr;q=0" gives en, then de, and no fr.
        // A weight that cannot be read becomes 0, which drops its tag.
        double weight = 1;
        if (const std::size_t semicolon = choice.find(';'); semicolon != std::string_view::npos) {
            const std::string_view parameter = trimmed(choice.substr(semicolon + 1));
            choice = choice.substr(0, semicolon);
            if (parameter.starts_with("q=")) weight = std::strtod(std::string(parameter.substr(2)).c_str(), nullptr);
        }
        choice = trimmed(choice);
        if (weight > 0 && !choice.empty() && choice != "*") choices.emplace_back(weight, choice);
    }
    // Stable, so that tags of equal weight keep the browser's order.
    std::ranges::stable_sort(choices, std::greater<>(), &std::pair<double, std::string_view>::first);
    std::vector<std::string_view> tags;
    tags.reserve(choices.size());
    for (const auto& choice : choices) tags.push_back(choice.second);
    return tags;
}

}  // namespace

std::string WebTexts::Language::text(std::string_view key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? std::string(key) : found->second;
}

const WebTexts& WebTexts::shipped() {
    static const WebTexts table(parseJson(readAsset(assetPath("text/web.json"))));
    return table;
}

// An empty table is refused because `choose` falls back on the first language. An entry without
// `folder` or `texts` throws too.
WebTexts::WebTexts(const Json& table) {
    if (!table.is_array() || table.empty()) throw std::runtime_error("text/web.json holds no languages");
    for (const Json& entry : table) {
        Language& language = languages.emplace_back();
        language.folder = entry.at("folder").get<std::string>();
        language.tag = tagOf(language.folder);
        for (const auto& [key, text] : entry.at("texts").items()) language.texts.emplace(key, text.get<std::string>());
    }
}

// The result refers into this table and lasts no longer than it. Each tag is tried whole and then
// cut at its hyphen before the next one has its turn: with only "pt_br" and "en" here, "pt-PT, en"
// finds neither "pt_pt" nor "pt" and gives English.
const WebTexts::Language& WebTexts::choose(std::string_view gameLanguage, std::string_view acceptLanguage) const {
    if (const Language* game = find(gameLanguage)) return *game;
    for (const std::string_view tag : wanted(acceptLanguage)) {
        if (const Language* exact = find(tag)) return *exact;
        // "en-GB" is English and "zh-Hant" Chinese, as far as we have them.
        if (const Language* broad = find(tag.substr(0, tag.find('-')))) return *broad;
    }
    return languages.front();
}

const WebTexts::Language* WebTexts::find(std::string_view tag) const {
    if (tag.empty()) return nullptr;
    const std::string folder = folderOf(tag);
    const auto found = std::ranges::find(languages, folder, &Language::folder);
    return found == languages.end() ? nullptr : &*found;
}

}  // namespace qm
