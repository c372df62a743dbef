/*
 * Sends requests through a transfer thread and hands their replies back on the thread that runs
 * `beginFrame`. `send` puts every request in `pending` with a future, even one that fails at once,
 * so `onResponse` never runs inside `send`. `beginFrame` later takes out those with an answer and
 * calls them.
 */
#include "platform/http/http.h"

#include "platform/core/log.h"
#include "platform/http/transfer_thread.h"
#include "platform/realtime/wire/address.h"
#include "platform/services/device.h"

namespace qm {
namespace {

std::future<HttpResponse> unreachable(std::string error) {
    std::promise<HttpResponse> result;
    result.set_value({.error = std::move(error), .unreachable = true});
    return result.get_future();
}

}  // namespace

struct Http::Pending {
    std::future<HttpResponse> response;
    std::function<void(const HttpResponse&)> onResponse;
};

Http::Http(const NetworkOptions& options) : options(options) {
    const ServerAddress server = ServerAddress::parse(options.server).value_or(ServerAddress{});
    origin = fmt::format("https://{}:{}", server.host, server.port);
}

Http::~Http() = default;

void Http::send(HttpRequest request, std::function<void(const HttpResponse&)> onResponse) {
    if (!device().online) {
        pending.push_back({unreachable("No network"), std::move(onResponse)});
        return;
    }
    // The slash ends the port: with an origin ending in ":443", a URL on port 4433 does not match.
    if (request.url.starts_with(origin + '/')) request.caFile = options.caFile;
    try {
        if (!transfers) transfers = std::make_unique<TransferThread>();
    } catch (const std::runtime_error& problem) {  // the transfer library, loaded now, is missing
        pending.push_back({unreachable(problem.what()), std::move(onResponse)});
        return;
    }
    pending.push_back({transfers->start(std::move(request)), std::move(onResponse)});
}

std::shared_ptr<const Download> Http::download(std::string url) {
    const auto download = std::make_shared<Download>();
    send({.url = std::move(url)}, [download](const HttpResponse& response) { *download = {response, true}; });
    return download;
}

void Http::beginFrame() {
    std::list<Pending> answered;
    for (auto next = pending.begin(); next != pending.end();) {
        const auto request = next++;
        // In lockstep nothing is polled: each request counts as answered, and `get` below blocks
        // until its reply is there.
        if (options.lockstep || request->response.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            answered.splice(answered.end(), pending, request);
        }
    }
    // Callbacks run only after the scan, since one may call `send` and grow `pending`; such a
    // request waits for a later frame.
    for (Pending& request : answered) {
        try {
            request.onResponse(request.response.get());
        } catch (const std::exception& problem) {
            logError("Handling a reply failed: {}", problem.what());
        }
    }
}

}  // namespace qm
