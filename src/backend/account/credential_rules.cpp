/*
 * Checks and normalises typed credentials, decoding UTF-8 where letters rather than bytes matter.
 */
#include "backend/account/credential_rules.h"

#include <locale>

#include "platform/widgets/text/utf8.h"

namespace qm {
namespace {

constexpr std::size_t SHORTEST_PASSWORD = 6;

// Built once, on first use; the constructor throws if the platform lacks this locale.
const std::locale& unicode() {
    static const std::locale locale("C.UTF-8");
    return locale;
}

bool isNamePart(std::u32string_view part) {
    return !part.empty() && std::ranges::all_of(part, [](char32_t letter) {
        return letter == '.' || letter == '_' || letter == '-' || std::isalnum(static_cast<wchar_t>(letter), unicode());
    });
}

bool isEnding(std::u32string_view part) {
    return !part.empty() && std::ranges::all_of(part, [](char32_t letter) {
        // The range test comes first, because std::isalnum is undefined for values outside
        // unsigned char.
        return letter < 0x80 && std::isalnum(static_cast<int>(letter));
    });
}

}  // namespace

bool isEmailAddress(std::string_view text) {
    const std::u32string address = decodeUtf8(text);
    const std::size_t at = address.find('@');
    const std::size_t dot = address.rfind('.');
    // Without "@", at is npos and at < dot fails. With "@" at 3 and the last dot at 8, the middle
    // part is the 4 letters from 4.
    return dot != address.npos && at < dot && isNamePart(address.substr(0, at)) &&
           isNamePart(address.substr(at + 1, dot - at - 1)) && isEnding(address.substr(dot + 1));
}

std::string normalisedAddress(std::string_view typed) {
    std::u32string address = decodeUtf8(typed);
    std::erase_if(address, [](char32_t letter) { return letter == '\n' || letter == '\t'; });
    // For text of spaces only, npos + 1 wraps to 0 and everything is erased.
    address.erase(address.find_last_not_of(' ') + 1);
    address.erase(0, address.find_first_not_of(' '));
    for (char32_t& letter : address) letter = std::tolower(static_cast<wchar_t>(letter), unicode());
    return encodeUtf8(address);
}

bool isPasswordTooShort(std::string_view password) {
    return decodeUtf8(password).size() < SHORTEST_PASSWORD;
}

bool hasOnlyPasswordCharacters(std::string_view password) {
    // Bytes of non-ASCII letters fail whether char is signed or not.
    return std::ranges::all_of(password, [](char letter) { return letter >= '!' && letter <= '~'; });
}

}  // namespace qm
