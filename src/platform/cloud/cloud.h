#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/wire/protocol.h"
#include "platform/core/service.h"

namespace qm {

struct HttpResponse;

/// Where the outcome of a request goes: exactly one of the two is called, on a later frame. Either may be empty.
struct CloudCallbacks {
    std::function<void(const std::string& response)> success;
    std::function<void(int status, int reasonCode, const std::string& response)> failure;
};

/// Callbacks to two methods of a component, which are dropped once it is gone.
template <class T, class Success, class Failure>
CloudCallbacks replyTo(T* component, Success success, Failure failure) {
    return {component->whileAlive(std::bind_front(success, component)),
            component->whileAlive(std::bind_front(failure, component))};
}

/// The client of the account server; "wire/protocol.h" has the replies and their codes. Requests are sent one after
/// another, each with the session as it is by then, so they are answered in order and outlast a re-authentication.
class Cloud : public Service<Cloud> {
public:
    /// Makes up this device's anonymous id, if it has none.
    void initialize();
    bool isInitialized() const { return initialized; }
    bool isAuthenticated() const { return !session->token.empty(); }

    void setAuthenticationPacketTimeout(int seconds) { authenticationTimeout = seconds; }
    /// One for each try of any other request.
    void setPacketTimeouts(std::vector<int> seconds) { packetTimeouts = std::move(seconds); }

    // Together, these two are the password of the anonymous account.
    std::string storedProfileId() const;
    std::string storedAnonymousId() const;
    void resetStoredProfileId();
    void resetStoredAnonymousId();

    void authenticateAnonymous(CloudCallbacks callbacks);
    void authenticateEmail(const std::string& email, const std::string& password, bool forceCreate,
                           CloudCallbacks callbacks);
    /// Registers the session's account under an address.
    void attachEmail(const std::string& email, const std::string& password, CloudCallbacks callbacks);
    /// Moves over to the account of an address. It needs no session.
    void mergeEmail(const std::string& email, const std::string& password, CloudCallbacks callbacks);
    /// The mail and the page that it leads to speak `language`, a folder name of assets/text such as "ja".
    void resetPassword(const std::string& email, const std::string& language, CloudCallbacks callbacks);
    /// Saves that were already asked for are still sent, but no earlier request is answered any more.
    void logout();

    void updatePlayerName(const std::string& name, CloudCallbacks callbacks = {});
    /// `platform` is "Android" or "iOS". Without a session, it is sent as soon as there is one.
    void registerPushToken(const std::string& platform, const std::string& token, const CloudCallbacks& callbacks = {});
    void readGlobalProperties(CloudCallbacks callbacks);
    void listFiles(CloudCallbacks callbacks);
    void readServerTime(CloudCallbacks callbacks);

    // Documents are JSON objects, as text.
    void createEntity(const std::string& type, const std::string& document, CloudCallbacks callbacks);
    /// A `version` of -1 overwrites any.
    void updateEntity(const std::string& id, const std::string& type, const std::string& document, int version,
                      CloudCallbacks callbacks);
    void readEntities(const std::string& type, CloudCallbacks callbacks);
    void readStatistics(CloudCallbacks callbacks);
    void incrementStatistics(const std::string& document, CloudCallbacks callbacks);
    void readAttributes(CloudCallbacks callbacks);
    void updateAttributes(const std::string& document, bool wipeExisting, CloudCallbacks callbacks);

    /// Every request has been answered.
    bool idle() const { return queue.empty(); }

private:
    /// What lasts from one logout to the next.
    struct Session {
        std::string token;
    };
    struct Request {
        cloudwire::Operation operation;
        std::string body;
        CloudCallbacks callbacks;
        std::shared_ptr<Session> session;
        std::uint64_t packet = 0;
        std::size_t tries = 0;
    };

    void enqueue(cloudwire::Operation operation, std::string body, CloudCallbacks callbacks);
    void sendNext();
    std::string anonymousCredentials();
    void onResponse(const HttpResponse& response);
    void answer(const Request& request, const std::string& reply);
    void failAll(const std::string& why);

    bool initialized = false;
    int authenticationTimeout = 15;
    std::vector<int> packetTimeouts = {15};
    std::shared_ptr<Session> session = std::make_shared<Session>();
    std::deque<Request> queue;
    bool sending = false;  // the head of the queue is on its way
    std::uint64_t packets = 0;
    std::function<void()> onceAuthenticated;
};

inline Cloud& cloud() {
    return Cloud::get();
}

}  // namespace qm
