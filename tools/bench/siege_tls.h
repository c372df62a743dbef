#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qm {

/// One TLS connection to the account server, made from a chosen loopback address, that says exactly what it is told and
/// reads only when asked. Every wait ends at a deadline.
class SiegeConnection {
public:
    struct Reply {
        int status = 0;  ///< 0 when no whole reply came
        std::string body;
    };

    /// Throws when no TLS connection comes about within the patience. A receive buffer of 0 leaves the system's.
    SiegeConnection(const std::string& localHost, std::uint16_t port, int receiveBuffer = 0);
    SiegeConnection(const SiegeConnection&) = delete;
    SiegeConnection& operator=(const SiegeConnection&) = delete;
    ~SiegeConnection();

    /// Sends a POST of a JSON body to an operation of the accounts' wire. False when it could not be sent whole.
    bool post(std::string_view operation, std::string_view body, const std::string& token = {});
    Reply receive(double seconds);
    Reply call(std::string_view operation, std::string_view body, const std::string& token = {});

private:
    struct Tls;
    std::unique_ptr<Tls> tls;
};

}  // namespace qm
