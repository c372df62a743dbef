/*
 * Answers the game's HTTPS requests about accounts, player data and downloads. The constructor
 * prepares the data folder and sets up the listener, whose handler passes each request to route.
 * There the path leads to the reset page, a web file, a download or a named operation. perform
 * hands an operation to the identities, to the server's own information or, for a player's data,
 * to performForPlayer, which works inside one transaction. A Refusal or another standard exception
 * thrown on the way becomes an error reply in the handler.
 */
#include "server/accounts/account_server.h"

#include <nlohmann/json.hpp>

#include "platform/core/enum_names.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "server/accounts/mail.h"
#include "server/accounts/player_data.h"
#include "server/accounts/refusal.h"
#include "server/accounts/reset_page.h"
#include "server/accounts/web_texts.h"

namespace qm {
namespace {

using namespace cloudwire;

// run is called on a PlayerData built for that one request, and returns the reply's data as JSON
// text.
struct PlayerOperation {
    std::string (PlayerData::*run)();
    /// Doing it twice differs from doing it once, so a repeated packet is only answered again.
    bool accumulates = false;
};

// Operations without a case of their own in perform are looked up here, except logout. One that is
// missing from the map makes at() throw, and the client gets a server fault.
const std::map<Operation, PlayerOperation> PLAYER_OPERATIONS = {
    {Operation::updatePlayerName, {&PlayerData::updatePlayerName}},
    {Operation::registerPushToken, {&PlayerData::registerPushToken}},
    {Operation::createEntity, {&PlayerData::createEntity, true}},
    {Operation::updateEntity, {&PlayerData::updateEntity}},
    {Operation::readEntities, {&PlayerData::readEntities}},
    {Operation::readStatistics, {&PlayerData::readStatistics}},
    {Operation::incrementStatistics, {&PlayerData::incrementStatistics, true}},
    {Operation::readAttributes, {&PlayerData::readAttributes}},
    {Operation::updateAttributes, {&PlayerData::updateAttributes}},
};

/// A text with `{minutes}` and `{link}` in it, which translations may place anywhere.
std::string fillIn(std::string text, const std::string& minutes, const std::string& link) {
    using namespace std::string_view_literals;
    // Only the first place of each mark is filled, and a missing mark is passed over. With 60
    // minutes, "Within {minutes} minutes: {link}" becomes "Within 60 minutes: " and the link.
    for (const auto& [mark, value] : {std::pair{"{minutes}"sv, &minutes}, {"{link}"sv, &link}}) {
        if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), *value);
    }
    return text;
}

/// Also takes back what an older server left open to other users. The database sees to its own files.
std::filesystem::path privateFolder(const std::filesystem::path& folder) {
    // A folder that holds other things keeps its rights; one with the server's own files in it is the server's.
    const bool ours = create_directories(folder) || is_empty(folder) || exists(folder / "accounts.db") ||
                      exists(folder / "settings.json");
    if (ours) keepPrivate(folder);
    // This is done even when the folder keeps its rights, as when it holds a key.pem among other
    // things but neither accounts.db nor settings.json.
    for (const char* name : {"key.pem", "settings.json", "outbox"}) keepPrivate(folder / name);
    return folder;
}

// The key option counts only together with a certificate; without one, the server uses its own
// pair.
CertificateFiles certificateFor(const ServerOptions& options) {
    if (options.certificate.empty()) return ownCertificate(options.dataFolder, options.listen);
    return {options.certificate, options.key};
}

WebReply failure(const Refusal& refusal) {
    return {
        refusal.status,
        writeJson({{"status", refusal.status}, {"reason_code", refusal.reason}, {"status_message", refusal.what()}})};
}

}  // namespace

// Members are built in the order in which the class declares them, not in the order of this list.
// folder must therefore be declared before the members that read it, and https after everything
// that route uses, since its handler calls route on this object.
AccountServer::AccountServer(const ServerOptions& options, std::uint16_t port)
    : folder(privateFolder(options.dataFolder)),
      port(port),
      files(folder),
      shelf(folder / "files"),
      database(databaseUrl(options.database, folder)),
      identities(database, files, options.passwordCost),
      texts(WebTexts::shipped()),
      https(options.listen, port, certificateFor(options), options.trustedProxies, [this](const WebRequest& request) {
          try {
              return route(request);
          } catch (const Refusal& refusal) {
              return failure(refusal);
          } catch (const std::exception& problem) {
              // The details go to the log only, and the client gets a fixed text.
              logError("A request failed: {}", problem.what());
              return failure({status::SERVER_FAULT, reason::INTERNAL, "The server could not do that"});
          }
      }) {}

WebReply AccountServer::route(const WebRequest& request) {
    if (request.path == RESET_PATH) return serveResetPage(request, identities, texts);
    if (!request.isPost && request.path.starts_with(WEB_PATH)) {
        // A file that is not found is no error yet: the request goes on and ends at the NOT_FOUND
        // below.
        if (std::optional<WebReply> file = serveWebFile(request.path.substr(WEB_PATH.size()))) return std::move(*file);
    }
    for (const std::string_view folder : {FILES_PATH, PACKS_PATH}) {
        if (request.isPost || !request.path.starts_with(folder)) continue;
        if (std::shared_ptr<const WebFile> file = shelf.open(request.path.substr(folder.size()))) {
            return {status::OK, "", "application/octet-stream", std::move(file)};
        }
    }
    if (request.isPost && request.path.starts_with(PATH)) {
        if (const std::optional<Operation> operation = parseEnum<Operation>(request.path.substr(PATH.size()))) {
            const Json body = parseJson(request.body);
            if (!body.is_object()) throw Refusal::malformed("The body must be a JSON object");
            // perform returns finished JSON, so it is put in without quotes. Doubled braces stand
            // for single ones: data of "{}" gives {"status":200,"data":{}}.
            return {status::OK,
                    fmt::format(R"({{"status":200,"data":{}}})", perform(*operation, request, Arguments(body)))};
        }
    }
    throw Refusal(status::NOT_FOUND, reason::MALFORMED, "There is nothing here");
}

std::string AccountServer::perform(Operation operation, const WebRequest& request, const Arguments& arguments) {
    switch (operation) {
        case Operation::authenticateAnonymous: return writeJson(identities.authenticateAnonymous(arguments));
        case Operation::authenticateEmail:
            return writeJson(identities.authenticateEmail(arguments, request.peer, arguments.flag("forceCreate")));
        // The same call as for authenticateEmail, but with the last argument fixed at false,
        // whatever forceCreate the client sends.
        case Operation::mergeEmail: return writeJson(identities.authenticateEmail(arguments, request.peer, false));
        case Operation::attachEmail:
            return writeJson(identities.attachEmail(arguments, request.peer, request.bearerToken));
        case Operation::resetPassword:
            mailResetLink(arguments.email(), arguments.optionalText("language", 16), request.peer);
            // The reply carries no token; that travels only in the mail.
            return "{}";
        case Operation::readProperties:
        case Operation::listFiles:
        case Operation::readServerTime: return writeJson(describeServer(operation, request));
        default: return performForPlayer(operation, request, arguments);
    }
}

std::string AccountServer::performForPlayer(Operation operation, const WebRequest& request,
                                            const Arguments& arguments) {
    const std::int64_t now = files.now();
    // Set outside the transaction because its function returns nothing. A logout leaves it as the
    // empty object.
    std::string data = "{}";
    database.transaction([&] {
        const Session session = identities.sessionOf(request.bearerToken, now);
        if (operation == Operation::logout) {
            database.run("DELETE FROM sessions WHERE id = ?", {session.id});
            return;
        }
        const auto [run, accumulates] = PLAYER_OPERATIONS.at(operation);
        const bool numbered = accumulates && !request.packet.empty();
        // Example: a client sends incrementStatistics as packet 7, loses the reply and sends
        // packet 7 again. The stored reply goes out and the statistics rise once. Only the
        // session's latest numbered packet is remembered.
        if (numbered && request.packet == session.lastPacket) {
            data = session.lastReply;
            return;
        }
        data = (PlayerData(database, session.player, arguments, request.hasRoomForReply).*run)();
        // Stored in the same transaction as the change itself, so the change is never kept without
        // the packet that made it.
        if (numbered) {
            database.run("UPDATE sessions SET last_packet = ?, last_reply = ? WHERE id = ?",
                         {request.packet, data, session.id});
        }
    });
    return data;
}

Json AccountServer::describeServer(Operation operation, const WebRequest& request) {
    const std::int64_t now = files.nowMilliseconds();
    // The session is looked up for these general questions too, though its contents are not used.
    // sessionOf takes seconds, so 1700000000123 ms is passed as 1700000000, while the reply keeps
    // the milliseconds.
    database.transaction([&] { identities.sessionOf(request.bearerToken, now / 1000); });
    if (operation == Operation::readProperties) return files.properties();
    // The name under which this client reached the server is the one that it can download from.
    if (operation == Operation::listFiles) return {{"fileDetails", shelf.list("https://" + request.host)}};
    return {{"server_time", now}};
}

void AccountServer::mailResetLink(const std::string& email, const std::string& gameLanguage, const std::string& peer) {
    const Settings settings = files.settings();
    // Never the request's own host name, with which a stranger could point somebody's link elsewhere.
    const std::string origin =
        settings.publicUrl.empty() ? fmt::format("https://localhost:{}", port) : settings.publicUrl;
    // One choice serves both the mail and the page. The link names the language only if the chosen
    // folder is exactly what the game sent, so a replacement for an unknown language is not forced
    // on the page.
    const WebTexts::Language& language = texts.choose(gameLanguage, "");
    // An older game names no language, and the page then speaks the browser's.
    const std::string link =
        fmt::format("{}{}?token={}{}", origin, RESET_PATH, identities.beginPasswordReset(email, peer),
                    language.folder == gameLanguage ? "&language=" + language.folder : "");
    // The mail states the link's lifetime in minutes, so a setting of 3600 seconds reads as 60.
    sendMail({email, language.text("web reset mail subject"),
              fillIn(language.text("web reset mail"), std::to_string(settings.resetLinkSeconds / 60), link)},
             settings, folder / "outbox");
}

}  // namespace qm
