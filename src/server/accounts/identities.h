#pragma once

#include "server/accounts/arguments.h"
#include "server/accounts/database.h"
#include "server/accounts/hashing.h"
#include "server/accounts/operator_files.h"
#include "server/accounts/rate_limiter.h"
#include "server/accounts/trusted_peers.h"

namespace qm {

struct Session {
    std::int64_t id = 0;
    std::int64_t player = 0;
    /// The last write that must not happen twice, and its reply.
    std::string lastPacket;
    std::string lastReply;
};

/// Who a player is: anonymous ids, addresses with passwords, and the sessions that they open. Each operation runs its
/// own transactions, so that no password is hashed while the database is held.
class Identities {
public:
    Identities(Database& database, OperatorFiles& files, PasswordCost cost);

    /// Throws a `Refusal` unless the token is of a live session. Only inside a transaction.
    Session sessionOf(const std::string& token, std::int64_t now);

    // These give the reply's "data".
    Json authenticateAnonymous(const Arguments& arguments);
    Json authenticateEmail(const Arguments& arguments, const std::string& peer, bool createIfMissing);
    Json attachEmail(const Arguments& arguments, const std::string& peer, const std::string& token);

    /// The token for a reset link, which replaces any earlier one.
    std::string beginPasswordReset(const std::string& email, const std::string& peer);
    bool isResetToken(const std::string& token);
    /// The address of the account whose live reset link this is.
    std::optional<std::string> emailOfResetToken(const std::string& token);
    /// Uses up the token and ends the account's sessions. False when the token is not, or no longer, good.
    bool finishPasswordReset(const std::string& token, const std::string& password);

    static bool isAcceptablePassword(const std::string& password);

private:
    /// The player's id and password hash, or nothing.
    Database::Row accountOf(const std::string& email);
    std::string hashNewPassword(const std::string& password, const std::string& peer);
    void checkPassword(const std::string& email, const std::string& hash, const std::string& password,
                       const std::string& peer);
    std::string openSession(std::int64_t player);

    Database& database;
    OperatorFiles& files;
    /// Of the passwords that it hashes; those already stored keep theirs.
    PasswordCost cost;
    /// The hash of no password, checked for an e-mail address without an account, so that its refusal takes as long.
    const std::string& decoy;
    // A game that still has an old password tries it six times a minute, which must not lock its owner out. Only
    // strangers count at the account, so that guesses from many addresses cannot lock the owner out either.
    TrustedPeers trustedPeers{database};
    RateLimiter guessesOfPeerAtAccount{database, "guesses of peer at account", 10, 60};
    RateLimiter guessesOfStrangersAtAccount{database, "guesses of strangers at account", 30, 60};
    RateLimiter guessesOfPeer{database, "guesses of peer", 60, 60};
    RateLimiter newPasswordsOfPeer{database, "new passwords of peer", 60, 60};
    RateLimiter mailsToAccount{database, "mails to account", 3, 600};
};

}  // namespace qm
