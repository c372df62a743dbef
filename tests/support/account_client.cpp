/*
 * Sends requests to the test backend over a transfer thread and waits for each answer. request()
 * does the transfer, call() wraps it in JSON and keeps the session, and data() and refusal() read
 * the reply for a caller that expects success or failure. Signing in first gives the later calls
 * their session.
 */
#include "support/account_client.h"

#include "platform/cloud/wire/protocol.h"
#include "platform/cloud/wire/secrets.h"

namespace qm {

HttpResponse AccountClient::request(std::string_view path, std::optional<std::string> body,
                                    std::vector<std::string> headers) {
    if (!token.empty()) headers.push_back("Authorization: Bearer " + token);
    if (path.starts_with(cloudwire::PATH)) headers.push_back("Content-Type: application/json");
    HttpRequest request{.url = server.url(path),
                        .body = std::move(body),
                        .headers = std::move(headers),
                        .caFile = server.network().caFile};
    return transfers.start(std::move(request)).get();
}

Json AccountClient::call(std::string_view operation, const Json& arguments, std::vector<std::string> headers) {
    const std::string path = fmt::format("{}{}", cloudwire::PATH, operation);
    Json reply = parseJson(request(path, writeJson(arguments), std::move(headers)).body);
    // The token is replaced only by a reply that carries a string here; after others the earlier
    // session stays in use.
    if (const Json& session = memberOf(memberOf(reply, "data"), "sessionId"); session.is_string()) token = session;
    return reply;
}

Json AccountClient::data(std::string_view operation, const Json& arguments) {
    const Json reply = call(operation, arguments);
    // Having no "data" is what counts as failure, which includes a null reply.
    if (!reply.contains("data")) throw std::runtime_error(fmt::format("{} failed: {}", operation, writeJson(reply)));
    return reply["data"];
}

int AccountClient::refusal(std::string_view operation, const Json& arguments) {
    const Json reply = call(operation, arguments);
    // An object without a code gives 0; a reply that is no object gives NO_REPLY, so a lost answer
    // does not look like success.
    return reply.is_object() ? reply.value("reason_code", 0) : cloudwire::reason::NO_REPLY;
}

AccountClient& AccountClient::authenticate() {
    data("authenticateAnonymous", {{"anonymousId", randomToken()}, {"profileId", ""}});
    return *this;
}

AccountClient& AccountClient::signIn(const std::string& email, const std::string& password) {
    data("authenticateEmail", {{"email", email}, {"password", password}, {"forceCreate", true}});
    return *this;
}

}  // namespace qm
