#pragma once

#include <functional>
#include <list>
#include <memory>

#include "platform/core/service.h"
#include "platform/http/http_message.h"
#include "platform/network_options.h"
#include "platform/scene/system.h"

namespace qm {

class TransferThread;

/// A request under way, for a routine to poll: `while (!download->done) co_await nextFrame();`
struct Download : HttpResponse {
    bool done = false;
};

/// The game's HTTPS client. Requests run side by side on another thread, and each is answered at the start of a later
/// frame. Certificates are always verified: the game's server by `NetworkOptions::caFile`, others by the system's.
class Http : public System, public Service<Http> {
public:
    explicit Http(const NetworkOptions& options);
    ~Http();

    /// A component wraps `onResponse` in `whileAlive`.
    void send(HttpRequest request, std::function<void(const HttpResponse&)> onResponse);
    std::shared_ptr<const Download> download(std::string url);

    /// The address of a path, such as "/files/logo.png", on the game's server.
    std::string serverUrl(std::string_view path) const { return origin + std::string(path); }
    bool idle() const { return pending.empty(); }

private:
    struct Pending;

    void beginFrame() override;

    NetworkOptions options;
    std::string origin;
    std::list<Pending> pending;
    std::unique_ptr<TransferThread> transfers;  // started by the first request
};

inline Http& http() {
    return Http::get();
}

}  // namespace qm
