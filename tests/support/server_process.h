#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temporary_folder.h"

namespace qm {

/// The real `quillmoss-server`, in a process of its own on a free loopback port, with a fresh data folder.
class ServerProcess {
public:
    /// Returns once the server listens.
    explicit ServerProcess(std::vector<std::string> extraArguments = {});
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { kill(); }

    std::uint16_t port() const { return listeningPort; }
    /// For `NetworkOptions::server`.
    std::string address() const;
    const std::filesystem::path& dataFolder() const { return folder.path(); }

    /// Ends it without a goodbye, as a crash would.
    void kill();
    /// Starts it again on the same port and data.
    void restart();
    bool running();
    double processorSeconds() const;
    std::size_t residentBytes() const;

private:
    TemporaryFolder folder;
    std::vector<std::string> extraArguments;
    pid_t process = 0;
    std::uint16_t listeningPort = 0;
};

/// A `quillmoss-server` with nothing but the rooms of one region, which keeps nothing in its data folder.
class RegionServer : public ServerProcess {
public:
    explicit RegionServer(const std::string& region) : ServerProcess({"--rooms-only", "--region", region}) {}
};

}  // namespace qm
