/*
 * Runs haproxy as a child process. The constructor picks a free port, writes a configuration,
 * forks, and polls until that port takes a connection; the destructor stops the child and waits
 * for it. The configuration's folder is a member, so it is removed only after the child has gone.
 */
#include "support/load_balancer.h"

#include <array>
#include <chrono>
#include <csignal>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/files.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    return address;
}

// Binding to port 0 makes the kernel choose a port, which `getsockname` then reads back.
std::uint16_t freePort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    const bool found = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(probe);
    if (!found) throw std::runtime_error("no free port for the balancer");
    return ntohs(address.sin_port);
}

bool accepts(std::uint16_t port) {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

}  // namespace

LoadBalancer::LoadBalancer(const std::vector<std::uint16_t>& servers, Choice choice) : listeningPort(freePort()) {
    // With redispatch at 1, each retry of a failed connect may go to another server, so a
    // connection can move on even before a health check has noticed that a server is down.
    std::string config = fmt::format(
        "global\n  maxconn 512\n"
        "defaults\n  mode tcp\n  timeout connect 2s\n  timeout client 60s\n  timeout server 60s\n  retries 3\n"
        "  option redispatch 1\n"
        "frontend accounts\n  bind 127.0.0.1:{}\n  default_backend servers\n"
        "backend servers\n  balance {}\n",
        listeningPort, choice == Choice::roundRobin ? "roundrobin" : "first");
    for (const std::uint16_t port : servers) {
        config += fmt::format("  server s{0} 127.0.0.1:{0} source {1} send-proxy-v2 check inter 200ms fall 1\n", port,
                              ADDRESS);
    }
    const std::filesystem::path file = folder.path() / "balancer.cfg";
    if (!writeFile(file, config)) throw std::runtime_error("cannot write the balancer's configuration");
    // `execvp` wants writable strings. They are built before the fork, so the child has nothing to
    // allocate before it becomes haproxy.
    std::string program = "haproxy";
    std::string configOption = "-f";
    std::string configFile = file.string();
    // Keeps haproxy in the foreground, so `process` stays the balancer itself and can be signalled
    // and waited for.
    std::string foreground = "-db";
    std::array<char*, 5> arguments = {program.data(), configOption.data(), configFile.data(), foreground.data(),
                                      nullptr};
    if ((process = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (process == 0) {
        // Has the kernel kill the child when the thread that forked it ends, so a crashed test
        // leaves no balancer behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execvp(arguments[0], arguments.data());
        execv("/usr/sbin/haproxy", arguments.data());  // where Debian puts it, which a user's path may not name
        // Reached only if both attempts failed. `_exit` skips the exit handlers and buffered
        // output inherited from the parent.
        _exit(127);
    }
    for (const Clock::time_point end = Clock::now() + 10s; !accepts(listeningPort);) {
        // `waitpid` gives 0 while the child runs, so a child that has ended, say over a missing
        // program, fails at once instead of after ten seconds.
        if (Clock::now() > end || waitpid(process, nullptr, WNOHANG) != 0) {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
            throw std::runtime_error("the balancer did not start: is haproxy installed?");
        }
        std::this_thread::sleep_for(20ms);
    }
}

LoadBalancer::~LoadBalancer() {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
}

std::vector<std::string> LoadBalancer::serverOptions(const std::filesystem::path& certificateFolder) {
    std::vector<std::string> options = {"--trust-proxy", ADDRESS};
    if (!certificateFolder.empty()) {
        options.insert(options.end(), {"--cert", (certificateFolder / "certificate.pem").string(), "--key",
                                       (certificateFolder / "key.pem").string()});
    }
    return options;
}

std::string LoadBalancer::address() const {
    return fmt::format("127.0.0.1:{}", listeningPort);
}

}  // namespace qm
