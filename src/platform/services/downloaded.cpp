/*
 * Checks file names and picture bytes by their content alone, without touching the disk.
 */
#include "platform/services/downloaded.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace qm {

bool isPlainFileName(std::string_view name) {
    constexpr std::size_t LONGEST = 200;
    // The unsigned type lets bytes of UTF-8 letters pass; as negative chars they would count as
    // control characters.
    const auto isUnsafe = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    // The length is in bytes. Refusing a leading dot also rules out "..".
    return !name.empty() && name.size() <= LONGEST && name.front() != '.' && std::ranges::none_of(name, isUnsafe);
}

bool isPictureName(std::string_view name) {
    std::string lower(name);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return isPlainFileName(name) && (lower.ends_with(".png") || lower.ends_with(".jpg") || lower.ends_with(".jpeg"));
}

std::optional<Picture> decodePicture(std::string_view bytes) {
    return Picture::decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace qm
