#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

constexpr std::uint16_t DEFAULT_SERVER_PORT = 27450;

/// Where a server is: rooms on that UDP port, accounts on that TCP port.
struct ServerAddress {
    std::string host;
    std::uint16_t port = DEFAULT_SERVER_PORT;

    /// Reads "HOST" or "HOST:PORT"; nothing when the text is neither.
    static std::optional<ServerAddress> parse(std::string_view text);

    bool operator==(const ServerAddress&) const = default;
};

}  // namespace qm
