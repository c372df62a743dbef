#include "platform/services/device.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace qm {
namespace {

struct LanguageName {
    std::string_view code;
    std::string_view country;  // empty for any
    const char* name;
};

constexpr LanguageName LANGUAGE_NAMES[] = {
    {"es", "MX", "Mexican Spanish"},
    {"pt", "BR", "Portugese (Brazil)"},
    {"de", "", "German"},
    {"en", "", "English"},
    {"es", "", "Spanish"},
    {"fr", "", "French"},
    {"it", "", "Italian"},
    {"ja", "", "Japanese"},
    {"ko", "", "Korean"},
    {"pl", "", "Polish"},
    {"pt", "", "Portuguese"},
    {"ru", "", "Russian"},
    {"zh", "", "Chinese"},
};

std::string desktopLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return "Unknown";
    const std::string_view country = first->country ? first->country : "";
    for (const LanguageName& known : LANGUAGE_NAMES) {
        if (known.code == first->language && (known.country.empty() || known.country == country)) return known.name;
    }
    return "Unknown";
}

bool isWebAddress(std::string_view address) {
    return (address.starts_with("https://") || address.starts_with("http://")) &&
           std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
}

}  // namespace

Device::Device(bool attended, bool hasNetwork) : online(hasNetwork), attended(attended) {
    if (attended) language = desktopLanguage();
}

void Device::openLink(const std::string& address) {
    if (!isWebAddress(address)) return logWarning("Not a web address: {:.100}", address);
    opened.push_back(address);
    if (attended && SDL_OpenURL(address.c_str()) != 0) logWarning("Cannot open {}: {}", address, SDL_GetError());
}

}  // namespace qm
