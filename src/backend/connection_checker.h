#pragma once

#include <functional>

#include "platform/services/device.h"

namespace qm {

/// Whether the device has a network.
class ConnectionChecker {
public:
    static constexpr const char* URL = "https://example.com/";

    /// It sends no request.
    static bool isConnectedToInternet() { return device().online; }

    // Probes of `URL`, which send no credentials and answer on a later frame.

    /// Whether status 200 comes within a second.
    static void checkConnectionResponse(std::function<void(bool)> answer);
    /// Whether it can be read at all.
    static void hasConnection(std::function<void(bool)> answer);
};

}  // namespace qm
