#pragma once

#include "platform/cloud/wire/protocol.h"
#include "server/accounts/file_shelf.h"
#include "server/accounts/https_server.h"
#include "server/accounts/identities.h"
#include "server/accounts/web_texts.h"
#include "server/server_options.h"

namespace qm {

/// The accounts half of the server. It serves on threads of its own for as long as it lives.
class AccountServer {
public:
    /// Throws `ListenError` when the port is taken.
    AccountServer(const ServerOptions& options, std::uint16_t port);

private:
    WebReply route(const WebRequest& request);
    /// Gives the reply's "data" as JSON text, or throws a `Refusal`.
    std::string perform(cloudwire::Operation operation, const WebRequest& request, const Arguments& arguments);
    std::string performForPlayer(cloudwire::Operation operation, const WebRequest& request, const Arguments& arguments);
    Json describeServer(cloudwire::Operation operation, const WebRequest& request);
    /// In the game's language, when it names one of ours.
    void mailResetLink(const std::string& email, const std::string& gameLanguage, const std::string& peer);

    std::filesystem::path folder;
    std::uint16_t port;
    OperatorFiles files;
    FileShelf shelf;
    Database database;
    Identities identities;
    const WebTexts& texts;
    HttpsServer https;  // last, so that requests only come while the rest is there
};

}  // namespace qm
