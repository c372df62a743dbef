#pragma once

#include <stdexcept>

#include "platform/cloud/wire/protocol.h"

namespace qm {

/// Ends a request with a failure reply, and undoes what it had written.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, int reason, const std::string& message)
        : std::runtime_error(message), status(status), reason(reason) {}

    static Refusal malformed(const std::string& message) {
        return {cloudwire::status::BAD_REQUEST, cloudwire::reason::MALFORMED, message};
    }
    static Refusal overQuota() {
        return {cloudwire::status::FORBIDDEN, cloudwire::reason::OVER_QUOTA, "The account is full"};
    }

    int status;
    int reason;
};

}  // namespace qm
