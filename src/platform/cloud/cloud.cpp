/*
 * Turns calls into numbered requests in one queue and posts them over HTTP one at a time. The
 * operations go through `enqueue` to `sendNext`; the outcome comes back through `onResponse` to
 * `answer`, which updates the session and passes the result to a callback. A request shares
 * ownership of the session it was made under, so `logout` can swap in a new session while older
 * requests finish under the old one. Without a reply, the head is either sent again or fails
 * together with the whole queue.
 */
#include "platform/cloud/cloud.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/cloud/wire/json.h"
#include "platform/cloud/wire/secrets.h"
#include "platform/core/enum_names.h"
#include "platform/http/http.h"
#include "platform/prefs/prefs.h"

namespace qm {
namespace {

using namespace cloudwire;

constexpr std::string_view PROFILE_ID_KEY = "cloud_profile_id";
constexpr std::string_view ANONYMOUS_ID_KEY = "cloud_anonymous_id";
constexpr std::size_t MAX_REPLY_BYTES = 16 << 20;

bool isAuthentication(Operation operation) {
    return operation == Operation::authenticateAnonymous || operation == Operation::authenticateEmail;
}

// Merging yields a session token too, but it gets the ordinary timeouts and retries, which
// `isAuthentication` rules out for the two sign-ins.
bool opensSession(Operation operation) {
    return isAuthentication(operation) || operation == Operation::mergeEmail;
}

std::string quote(const std::string& text) {
    return writeJson(text);
}

std::string credentials(const std::string& email, const std::string& password) {
    return writeJson({{"email", email}, {"password", password}});
}

int codeOf(const Json& reply, std::string_view name, int fallback) {
    const Json& code = memberOf(reply, name);
    return code.is_number_integer() ? code.get<int>() : fallback;
}

/// Empty for anything else than a token, which goes into a header.
std::string tokenOf(const Json& data, std::string_view name) {
    const std::string token = textOf(memberOf(data, name));
    return isToken(token) ? token : "";
}

}  // namespace

void Cloud::initialize() {
    initialized = true;
    if (!isToken(storedAnonymousId())) prefs().setString(ANONYMOUS_ID_KEY, randomToken());
}

std::string Cloud::storedProfileId() const {
    return prefs().getString(PROFILE_ID_KEY);
}

std::string Cloud::storedAnonymousId() const {
    return prefs().getString(ANONYMOUS_ID_KEY);
}

void Cloud::resetStoredProfileId() {
    prefs().deleteKey(PROFILE_ID_KEY);
}

void Cloud::resetStoredAnonymousId() {
    prefs().deleteKey(ANONYMOUS_ID_KEY);
}

void Cloud::authenticateAnonymous(CloudCallbacks callbacks) {
    enqueue(Operation::authenticateAnonymous, "", std::move(callbacks));
}

void Cloud::authenticateEmail(const std::string& email, const std::string& password, bool forceCreate,
                              CloudCallbacks callbacks) {
    enqueue(Operation::authenticateEmail,
            writeJson({{"email", email}, {"password", password}, {"forceCreate", forceCreate}}), std::move(callbacks));
}

void Cloud::attachEmail(const std::string& email, const std::string& password, CloudCallbacks callbacks) {
    enqueue(Operation::attachEmail, credentials(email, password), std::move(callbacks));
}

void Cloud::mergeEmail(const std::string& email, const std::string& password, CloudCallbacks callbacks) {
    enqueue(Operation::mergeEmail, credentials(email, password), std::move(callbacks));
}

void Cloud::resetPassword(const std::string& email, const std::string& language, CloudCallbacks callbacks) {
    enqueue(Operation::resetPassword, writeJson({{"email", email}, {"language", language}}), std::move(callbacks));
}

void Cloud::logout() {
    // The head stays if it is on its way, since `onResponse` takes the front of the queue for the
    // request that was answered.
    const auto unsent = queue.begin() + (sending ? 1 : 0);
    const auto signsIn = [](const Request& request) { return opensSession(request.operation); };
    // Sign-ins that still wait are dropped without a callback. Other waiting requests stay and go
    // out with the old session's token.
    queue.erase(std::remove_if(unsent, queue.end(), signsIn), queue.end());
    // This has to come before the new session is made: the request then holds the old one and
    // carries its token, where otherwise it would go out without any.
    enqueue(Operation::logout, "{}", {});
    session = std::make_shared<Session>();
}

void Cloud::updatePlayerName(const std::string& name, CloudCallbacks callbacks) {
    enqueue(Operation::updatePlayerName, writeJson({{"name", name}}), std::move(callbacks));
}

void Cloud::registerPushToken(const std::string& platform, const std::string& token, const CloudCallbacks& callbacks) {
    if (isAuthenticated()) {
        enqueue(Operation::registerPushToken, writeJson({{"platform", platform}, {"token", token}}), callbacks);
    } else {
        // There is one slot, so a later registration replaces an earlier one that still waits.
        onceAuthenticated = [=, this] { registerPushToken(platform, token, callbacks); };
    }
}

void Cloud::readGlobalProperties(CloudCallbacks callbacks) {
    enqueue(Operation::readProperties, "{}", std::move(callbacks));
}

void Cloud::listFiles(CloudCallbacks callbacks) {
    enqueue(Operation::listFiles, "{}", std::move(callbacks));
}

void Cloud::readServerTime(CloudCallbacks callbacks) {
    enqueue(Operation::readServerTime, "{}", std::move(callbacks));
}

void Cloud::createEntity(const std::string& type, const std::string& document, CloudCallbacks callbacks) {
    // The document goes in as it is, so it has to be valid JSON already; only the type needs
    // quoting.
    enqueue(Operation::createEntity, fmt::format(R"({{"entityType":{},"data":{}}})", quote(type), document),
            std::move(callbacks));
}

void Cloud::updateEntity(const std::string& id, const std::string& type, const std::string& document, int version,
                         CloudCallbacks callbacks) {
    enqueue(Operation::updateEntity,
            fmt::format(R"({{"entityId":{},"entityType":{},"version":{},"data":{}}})", quote(id), quote(type), version,
                        document),
            std::move(callbacks));
}

void Cloud::readEntities(const std::string& type, CloudCallbacks callbacks) {
    enqueue(Operation::readEntities, writeJson({{"entityType", type}}), std::move(callbacks));
}

void Cloud::readStatistics(CloudCallbacks callbacks) {
    enqueue(Operation::readStatistics, "{}", std::move(callbacks));
}

void Cloud::incrementStatistics(const std::string& document, CloudCallbacks callbacks) {
    enqueue(Operation::incrementStatistics, fmt::format(R"({{"statistics":{}}})", document), std::move(callbacks));
}

void Cloud::readAttributes(CloudCallbacks callbacks) {
    enqueue(Operation::readAttributes, "{}", std::move(callbacks));
}

void Cloud::updateAttributes(const std::string& document, bool wipeExisting, CloudCallbacks callbacks) {
    enqueue(Operation::updateAttributes,
            fmt::format(R"({{"attributes":{},"wipeExisting":{}}})", document, wipeExisting), std::move(callbacks));
}

void Cloud::enqueue(Operation operation, std::string body, CloudCallbacks callbacks) {
    // The number is fixed here, from 1 up, and stays the same when the request is sent again, so
    // that a repeat can be told from a new write.
    queue.push_back({operation, std::move(body), std::move(callbacks), session, ++packets});
    sendNext();
}

void Cloud::sendNext() {
    if (sending || queue.empty()) return;
    sending = true;
    Request& next = queue.front();
    // Read only now, since an earlier request may have brought the profile id.
    if (next.operation == Operation::authenticateAnonymous) next.body = anonymousCredentials();

    HttpRequest request{
        .url = http().serverUrl(fmt::format("{}{}", PATH, enumName(next.operation))),
        .body = next.body,
        .headers = {"Content-Type: application/json", fmt::format("{}: {}", PACKET_HEADER, next.packet)},
        .maxBytes = MAX_REPLY_BYTES};
    // `tries` counts the failed tries so far. With timeouts {15, 30}, the first try gets 15
    // seconds and the second 30; `onResponse` gives up before the index reaches 2. The list needs
    // at least one entry.
    request.timeoutSeconds = isAuthentication(next.operation) ? authenticationTimeout : packetTimeouts.at(next.tries);
    if (!next.session->token.empty()) request.headers.push_back("Authorization: Bearer " + next.session->token);
    http().send(std::move(request), [this](const HttpResponse& response) { onResponse(response); });
}

std::string Cloud::anonymousCredentials() {
    initialize();
    return writeJson({{"anonymousId", storedAnonymousId()}, {"profileId", storedProfileId()}});
}

void Cloud::onResponse(const HttpResponse& response) {
    Request& head = queue.front();
    sending = false;
    if (response.status != 0) {
        const Request request = std::move(head);
        // Popped before it is answered, since a callback may enqueue a request, and `sendNext`
        // would then send the answered one again.
        queue.pop_front();
        answer(request, response.body);
    } else if (response.unreachable || isAuthentication(head.operation) || ++head.tries >= packetTimeouts.size()) {
        // Reached at once when the server is unreachable or a sign-in got no reply, otherwise when
        // the timeouts are used up. Until then the head stays in place, and the `sendNext` below
        // sends it again.
        failAll(response.error);
    }
    sendNext();
}

void Cloud::answer(const Request& request, const std::string& reply) {
    const Json envelope = parseJson(reply);
    // A body that isn't JSON parses to null, so the codes become 900 and 90001 and the request
    // fails, whatever its HTTP status was.
    int outcome = codeOf(envelope, "status", status::NETWORK);
    const int why = codeOf(envelope, "reason_code", reason::NO_REPLY);
    const bool isCurrent = request.session == session;

    if (outcome == status::OK && opensSession(request.operation)) {
        const Json& data = memberOf(envelope, "data");
        // Written to the request's own session even after a logout, because saves queued before
        // it, and the logout itself, still need the token.
        request.session->token = tokenOf(data, "sessionId");
        if (request.session->token.empty()) outcome = status::NETWORK;
        // When the reply has no profile id, the stored one stays. A reply to a request from before
        // a logout doesn't replace it either.
        const std::string profileId = tokenOf(data, "profileId");
        if (isCurrent && !profileId.empty()) prefs().setString(PROFILE_ID_KEY, profileId);
    }
    if (why == reason::SESSION_EXPIRED || why == reason::NO_SESSION || why == reason::DISPLACED) {
        request.session->token.clear();
    }
    if (!isCurrent) return;

    // Emptied before it runs, so that the waiting registration is queued only once.
    if (onceAuthenticated && isAuthenticated()) std::exchange(onceAuthenticated, {})();
    if (outcome == status::OK) {
        if (request.callbacks.success) request.callbacks.success(reply);
    } else if (request.callbacks.failure) {
        request.callbacks.failure(outcome, why, reply);
    }
}

/// Those behind a request that got no reply would each wait as long in vain.
void Cloud::failAll(const std::string& why) {
    // Shaped like a server's reply, so that it can go through `answer`. Its reason isn't one that
    // clears the token, so the session stays open.
    const std::string reply =
        writeJson({{"status", status::NETWORK}, {"reason_code", reason::NO_REPLY}, {"status_message", why}});
    // The queue is emptied first: a request that a callback adds lands in the new queue and
    // doesn't fail with the old ones.
    for (const Request& request : std::exchange(queue, {})) answer(request, reply);
}

}  // namespace qm
