#pragma once

#include <cstddef>
#include <string_view>

/// What the game and the account server say to each other. A request is a POST of a JSON object to `PATH` plus the
/// operation's name, with the session's token as a bearer token. The reply is `{"status": 200, "data": {...}}` or
/// `{"status": N, "reason_code": R, "status_message": "..."}`.
namespace qm::cloudwire {

inline constexpr std::string_view PATH = "/v1/";
inline constexpr std::string_view FILES_PATH = "/files/";
/// Where the game looks for content packs. It leads to the same files.
inline constexpr std::string_view PACKS_PATH = "/Quillmoss/AssetBundle/IOS/2100_3/";
inline constexpr std::size_t MAX_REQUEST_BYTES = 256 * 1024;
/// The header that numbers a session's requests. A write that comes again under its number gets its first reply.
inline constexpr char PACKET_HEADER[] = "X-Packet";

/// The comments give the members of the request, then those of the reply's "data".
enum class Operation {
    // These need no session.
    authenticateAnonymous,  // anonymousId, profileId (empty at first) -> sessionId, profileId
    authenticateEmail,      // email, password, forceCreate -> sessionId
    mergeEmail,             // email, password -> sessionId
    resetPassword,          // email, language (optional: a folder name of assets/text, such as "ja")

    attachEmail,  // email, password
    logout,
    updatePlayerName,     // name
    registerPushToken,    // platform, token
    readProperties,       // -> {NAME: {name, value}}
    listFiles,            // -> fileDetails
    readServerTime,       // -> server_time, in milliseconds since 1970
    createEntity,         // entityType, data -> entityId, entityType, version
    updateEntity,         // entityId, entityType, data, version (-1 for any) -> entityId, entityType, version
    readEntities,         // entityType -> entities: [{entityId, entityType, version, data}], oldest first
    readStatistics,       // -> statistics
    incrementStatistics,  // statistics -> statistics
    readAttributes,       // -> attributes
    updateAttributes,     // attributes, wipeExisting
};

namespace status {
inline constexpr int OK = 200;
/// The identity is unknown, or not what the client took it for.
inline constexpr int IDENTITY = 202;
inline constexpr int BAD_REQUEST = 400;
inline constexpr int FORBIDDEN = 403;
inline constexpr int NOT_FOUND = 404;
inline constexpr int CONFLICT = 409;
inline constexpr int TOO_LARGE = 413;
inline constexpr int TOO_MANY = 429;
inline constexpr int SERVER_FAULT = 500;
/// Made up by the client: no usable reply came.
inline constexpr int NETWORK = 900;
}  // namespace status

namespace reason {
inline constexpr int MALFORMED = 40001;
inline constexpr int OVER_QUOTA = 40002;
inline constexpr int TOO_MANY_ATTEMPTS = 40003;
inline constexpr int NO_SUCH_ENTITY = 40004;
inline constexpr int STALE_VERSION = 40005;
inline constexpr int UNKNOWN_IDENTITY = 40206;
inline constexpr int UNKNOWN_EMAIL = 40209;
inline constexpr int EMAIL_TAKEN = 40212;
inline constexpr int SESSION_EXPIRED = 40303;
inline constexpr int NO_SESSION = 40304;
inline constexpr int WRONG_PASSWORD = 40307;
inline constexpr int DISPLACED = 40356;
inline constexpr int INTERNAL = 50000;
inline constexpr int NO_REPLY = 90001;
}  // namespace reason

}  // namespace qm::cloudwire
