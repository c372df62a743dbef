/*
 * Runs an HTTPS server that notes each operation and then either forwards the request to the real
 * server or lets the installed function make up the reply. `serve` holds the mutex through the
 * whole exchange, so requests pass one at a time.
 */
#include "support/meddling_proxy.h"

#include <csignal>
#include <utility>

#include "platform/cloud/wire/protocol.h"
#include "support/account_client.h"

namespace qm {

MeddlingProxy::MeddlingProxy(const TestBackend& server) : server(server) {
    std::signal(SIGPIPE, SIG_IGN);
    front.kill();
    https.emplace("127.0.0.1", front.port(), ownCertificate(front.dataFolder(), "127.0.0.1"),
                  std::vector<std::string>(), std::bind_front(&MeddlingProxy::serve, this));
}

void MeddlingProxy::meddle(Meddle how) {
    // A `Meddle` must not call this or `takeOperations` itself: it runs while `serve` holds this
    // mutex, which is not recursive.
    const std::lock_guard lock(mutex);
    meddling = std::move(how);
}

void MeddlingProxy::refuse(std::set<std::string> operations) {
    meddle([operations = std::move(operations)](const std::string& operation, const std::string&,
                                                const auto& passOn) -> std::string {
        return operations.contains(operation) ? R"({"status": 500, "reason_code": 50000})" : passOn();
    });
}

std::vector<std::string> MeddlingProxy::takeOperations() {
    const std::lock_guard lock(mutex);
    return std::exchange(seen, {});
}

WebReply MeddlingProxy::serve(const WebRequest& request) {
    const auto passOn = [&] {
        // Each request gets a fresh client, which carries over the caller's token and packet
        // header.
        AccountClient client(server);
        client.token = request.bearerToken;
        return client
            .request(request.path, request.body, {fmt::format("{}: {}", cloudwire::PACKET_HEADER, request.packet)})
            .body;
    };
    const std::lock_guard lock(mutex);
    seen.push_back(request.path.substr(cloudwire::PATH.size()));
    return {.body = meddling ? meddling(seen.back(), request.body, passOn) : passOn()};
}

}  // namespace qm
