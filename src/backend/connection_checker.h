#pragma once

#include "platform/services/device.h"

namespace qm {

/// Whether the device has a network. It sends no request.
class ConnectionChecker {
public:
    static bool isConnectedToInternet() { return device().online; }
};

}  // namespace qm
