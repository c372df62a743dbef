/*
 * Splits the text at its first colon, and takes what follows only as a whole decimal port from 1
 * to 65535.
 */
#include "platform/realtime/wire/address.h"

#include <charconv>

namespace qm {

std::optional<ServerAddress> ServerAddress::parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    ServerAddress address{std::string(text.substr(0, colon))};
    if (address.host.empty()) return std::nullopt;
    if (colon == std::string_view::npos) return address;

    const char* last = text.data() + text.size();
    const auto [end, problem] = std::from_chars(text.data() + colon + 1, last, address.port);
    // "h:70000" overflows, "h:" has no digits, and "h:80x" stops before the end.
    if (problem != std::errc() || end != last || address.port == 0) return std::nullopt;
    return address;
}

}  // namespace qm
