#pragma once

#include <map>

#include "platform/network_options.h"
#include "support/server_process.h"

namespace qm {

/// The real server, with what its operator can do to it while it runs.
class TestBackend : public ServerProcess {
public:
    using ServerProcess::ServerProcess;

    /// For a `Launch` or a `Sandbox`. Each frame waits for the replies that are due, so that the stepped clock never
    /// runs away from the server, however busy the machine is.
    NetworkOptions network() const;
    /// The same with no waiting.
    NetworkOptions freeRunningNetwork() const;
    std::string url(std::string_view path) const { return "https://" + address() + std::string(path); }

    /// Replaces all global properties. The initial ones switch the daily bonus on.
    void setProperties(const std::map<std::string, std::string>& properties) const;
    void putFile(const std::string& name, std::string_view bytes) const;
    /// Sets the server's clock this far ahead of the machine's.
    void shiftClock(int seconds) const;
    /// The address in the newest mail of the outbox.
    std::string lastResetLink() const;
};

}  // namespace qm
