/*
 * Works out the desktop's language and passes web links to the browser. An attended device asks
 * SDL for the preferred locale and looks up its name in the language table; otherwise the default
 * language stays.
 */
#include "platform/services/device.h"

#include <cctype>

#include <SDL.h>

#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

namespace qm {
namespace {

std::string asciiLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

std::string desktopLanguage() {
    // SDL returns the whole list as one allocation, most preferred locale first, so a single
    // SDL_free releases it.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return "Unknown";
    return languageOfLocale(first->language, first->country ? first->country : "");
}

bool isWebAddress(std::string_view address) {
    // Spaces and control characters are refused anywhere in the address. The prefixes must be in
    // lower case.
    return (address.starts_with("https://") || address.starts_with("http://")) &&
           std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
}

}  // namespace

std::string languageOfLocale(std::string_view language, std::string_view country) {
    const std::string folder = asciiLowerCase(language);
    const std::string regional = folder + "_" + asciiLowerCase(country);
    std::string found = "Unknown";
    const Node table = Node::load(assetPath("text/languages.yaml"));
    for (const Node& entry : table.items()) {
        const std::string& name = entry.at("name").text();
        // For es and MX, "es_mx" ends the search at once, while the first "es" is only held, as a
        // regional entry may still follow.
        if (entry.at("folder").text() == regional) return name;
        if (entry.at("folder").text() == folder && found == "Unknown") found = name;
    }
    return found;
}

Device::Device(bool attended, bool hasNetwork) : online(hasNetwork), attended(attended) {
    if (attended) language = desktopLanguage();
}

void Device::openLink(const std::string& address) {
    if (!isWebAddress(address)) return logWarning("Not a web address: {:.100}", address);
    // Noted before the attempt, so a link that fails to open is listed too.
    opened.push_back(address);
    if (attended && SDL_OpenURL(address.c_str()) != 0) logWarning("Cannot open {}: {}", address, SDL_GetError());
}

}  // namespace qm
