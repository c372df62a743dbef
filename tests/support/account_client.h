#pragma once

#include <nlohmann/json.hpp>

#include "platform/cloud/wire/json.h"
#include "platform/http/transfer_thread.h"
#include "support/test_backend.h"

namespace qm {

/// Speaks to the account server without a game, and waits for each reply.
class AccountClient {
public:
    explicit AccountClient(const TestBackend& server) : server(server) {}

    /// The whole reply, or null when none came. A session that it opens is used from then on.
    Json call(std::string_view operation, const Json& arguments = Json::object(),
              std::vector<std::string> headers = {});
    /// The reply's "data". Throws on a failure.
    Json data(std::string_view operation, const Json& arguments = Json::object());
    /// The reason code of the failure, or 0.
    int refusal(std::string_view operation, const Json& arguments = Json::object());
    HttpResponse request(std::string_view path, std::optional<std::string> body = {},
                         std::vector<std::string> headers = {});

    /// As a new player.
    AccountClient& authenticate();
    AccountClient& signIn(const std::string& email, const std::string& password);

    std::string token;

private:
    const TestBackend& server;
    TransferThread transfers;
};

}  // namespace qm
