#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"

namespace qm {

/// What the game asks of the machine that it runs on: its language, its network and its browser.
class Device : public Service<Device> {
public:
    /// One that is not `attended` leaves the desktop alone: it speaks English, and only notes the links that it is
    /// asked to open.
    Device(bool attended, bool hasNetwork);

    /// Hands a web address to the player's browser. Anything else, which might name a local file, is refused.
    void openLink(const std::string& address);
    /// A link for another app on a phone. A desktop has none of those, so it is only noted.
    void openAppLink(const std::string& address) { opened.push_back(address); }
    const std::vector<std::string>& openedLinks() const { return opened; }

    /// By its English name, such as "German"; "Unknown" for one that the game has no name for.
    std::string language = "English";
    /// There is a network. That says nothing of whether a server answers.
    bool online;

private:
    bool attended;
    std::vector<std::string> opened;
};

/// The name that text/languages.yaml gives to the language of a locale, such as "Mexican Spanish" for es and MX, or
/// "Unknown". A language's folder there is its code, with the country after an underscore where the country matters.
std::string languageOfLocale(std::string_view language, std::string_view country);

inline Device& device() {
    return Device::get();
}

}  // namespace qm
