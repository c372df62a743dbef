/*
 * Keeps players' accounts, sessions and password resets in the database, where tokens and
 * passwords are stored only as hashes. Signing in, anonymously or by email, ends in a new session
 * whose token goes back to the caller, and a later request is traced to its player through that
 * token. Password hashing is slow and runs between transactions rather than inside one, so what
 * was read before it is checked again by the statements that write afterwards. Rate limiters count
 * attempts by peer and by address before the costly work starts.
 */
#include "server/accounts/identities.h"

#include <nlohmann/json.hpp>

#include "platform/cloud/wire/secrets.h"
#include "server/accounts/hashing.h"
#include "server/accounts/refusal.h"

namespace qm {
namespace {

using namespace cloudwire;

// So many of a player's newest sessions can be used; up to as many older ones are kept, marked as
// displaced.
constexpr std::int64_t SESSIONS_OF_A_PLAYER = 10;
/// For so long, an expired session is still told apart from one that never was.
constexpr std::int64_t EXPIRED_SESSION_KEPT = 7 * 24 * 60 * 60;

Refusal unknownIdentity() {
    return {status::IDENTITY, reason::UNKNOWN_IDENTITY, "There is no such account"};
}

Refusal wrongPassword() {
    return {status::FORBIDDEN, reason::WRONG_PASSWORD, "The password is wrong"};
}

}  // namespace

// Making the decoy here means that the first sign-in with an unknown address computes one hash, as
// later ones do, and not two.
Identities::Identities(Database& database, OperatorFiles& files, PasswordCost cost)
    : database(database), files(files), cost(cost), decoy(decoyHash(cost)) {}

// Opens no transaction of its own, so it is called within one, as `attachEmail` does. The columns
// come back as text in the order of the SELECT.
Session Identities::sessionOf(const std::string& token, std::int64_t now) {
    const auto rows = database.run(
        "SELECT id, player, last_packet, last_reply, expires, displaced FROM sessions WHERE token_hash = ?",
        {hashToken(token)});
    if (rows.empty()) throw Refusal(status::FORBIDDEN, reason::NO_SESSION, "There is no such session");
    const Database::Row& row = rows[0];
    // A session ends at the very second in `expires`. Expiry is tested first, so a session that is
    // both expired and displaced is reported as expired.
    if (std::stoll(row[4]) <= now) throw Refusal(status::FORBIDDEN, reason::SESSION_EXPIRED, "The session has expired");
    if (row[5] == "1") throw Refusal(status::FORBIDDEN, reason::DISPLACED, "Newer sessions have replaced this one");
    return {std::stoll(row[0]), std::stoll(row[1]), row[2], row[3]};
}

Json Identities::authenticateAnonymous(const Arguments& arguments) {
    const std::string anonymousId = arguments.text("anonymousId", 64);
    std::string profileId = arguments.text("profileId", 64);
    if (!isToken(anonymousId)) throw Refusal::malformed("Bad 'anonymousId'");

    const bool isNew = profileId.empty();
    if (isNew) profileId = randomToken();
    std::string token;
    database.transaction([&] {
        // Without its profile id, an anonymous id only makes a new account: alone it would let whoever read it off a
        // device take that player over. A device that never got its first reply is refused, and starts afresh.
        if (isNew) {
            database.run("INSERT INTO players (anonymous_hash, profile_hash) VALUES (?, ?) ON CONFLICT DO NOTHING",
                         {hashToken(anonymousId), hashToken(profileId)});
        }
        // One query serves both cases. If the anonymous id was already taken, the insert did
        // nothing and the stored profile hash is not that of the profile id just made, so no row
        // is found. Nor is one found after `attachEmail`, which clears both hashes.
        const auto rows = database.run("SELECT id FROM players WHERE anonymous_hash = ? AND profile_hash = ?",
                                       {hashToken(anonymousId), hashToken(profileId)});
        if (rows.empty()) throw unknownIdentity();
        token = openSession(std::stoll(rows[0][0]));
    });
    return {{"sessionId", token}, {"profileId", profileId}};
}

Json Identities::authenticateEmail(const Arguments& arguments, const std::string& peer, bool createIfMissing) {
    const std::string email = arguments.email();
    const std::string password = arguments.password();
    const Database::Row account = accountOf(email);
    // An empty row means that no player has this address; otherwise it holds the id and the
    // password hash.
    if (account.empty() && !createIfMissing) {
        guessesOfPeer.count(peer, files.now());
        passwordMatches(decoy, password);  // as long as a wrong password takes
        throw unknownIdentity();
    }

    // For an existing account this is the stored hash, not a new one, so that the query below can
    // find the row by it.
    const std::string hash = account.empty() ? hashNewPassword(password, peer) : account[1];
    if (!account.empty()) checkPassword(email, hash, password, peer);

    std::string token;
    database.transaction([&] {
        // Changes nothing for an account that exists. When two requests register one address at
        // the same time, their salts give them different hashes even for the same password, so
        // only the one whose row went in finds it again; the other gets the wrong password
        // refusal.
        database.run("INSERT INTO players (email, password_hash) VALUES (?, ?) ON CONFLICT DO NOTHING", {email, hash});
        // The address may have been taken, or its password reset, during the hashing.
        const auto rows = database.run("SELECT id FROM players WHERE email = ? AND password_hash = ?", {email, hash});
        if (rows.empty()) throw wrongPassword();
        token = openSession(std::stoll(rows[0][0]));
    });
    // A new account never went through `checkPassword`, so its peer is first trusted here.
    trustedPeers.trust(email, peer, files.now());
    return {{"sessionId", token}};
}

Json Identities::attachEmail(const Arguments& arguments, const std::string& peer, const std::string& token) {
    const Refusal taken(status::CONFLICT, reason::EMAIL_TAKEN, "The address or the account is already registered");
    const std::string email = arguments.email();
    std::int64_t player = 0;
    // Settles whose session this is before any hashing, and ends the transaction so that none is
    // open during it.
    database.transaction([&] { player = sessionOf(token, files.now()).player; });

    if (const Database::Row account = accountOf(email); !account.empty()) {
        if (std::stoll(account[0]) != player) {
            // The refusal tells the caller that the address is registered, so it counts as a
            // guess.
            guessesOfPeer.count(peer, files.now());
            throw taken;
        }
        checkPassword(email, account[1], arguments.password(), peer);  // the first reply was lost
        return Json::object();
    }
    const std::string hash = hashNewPassword(arguments.password(), peer);
    database.transaction([&] {
        // From now on only the password opens the account, so that a reset really locks others out.
        const auto changed = database.run(
            "UPDATE players SET email = ?1, password_hash = ?2, anonymous_hash = NULL, profile_hash = NULL "
            "WHERE id = ?3 AND email IS NULL AND NOT EXISTS (SELECT 1 FROM players WHERE email = ?1) RETURNING id",
            {email, hash, player});
        if (changed.empty()) throw taken;
    });
    trustedPeers.trust(email, peer, files.now());
    return Json::object();
}

std::string Identities::beginPasswordReset(const std::string& email, const std::string& peer) {
    const std::int64_t now = files.now();
    // Counted before the lookup, so that asking after unknown addresses counts too; mails are
    // counted only for an account that exists.
    guessesOfPeer.count(peer, now);
    const Database::Row account = accountOf(email);
    if (account.empty()) throw Refusal(status::NOT_FOUND, reason::UNKNOWN_EMAIL, "There is no such account");
    mailsToAccount.count(email, now);

    std::string token = randomToken();
    database.transaction([&] {
        // A player has one row at most, so asking again replaces the token and the earlier link
        // stops working.
        database.run(
            "INSERT INTO password_resets (player, token_hash, expires) VALUES (?, ?, ?) ON CONFLICT (player) "
            "DO UPDATE SET token_hash = excluded.token_hash, expires = excluded.expires",
            {std::stoll(account[0]), hashToken(token), now + files.settings().resetLinkSeconds});
    });
    return token;
}

bool Identities::isResetToken(const std::string& token) {
    return emailOfResetToken(token).has_value();
}

// Empty for a token that is unknown, replaced, used or expired. Looking does not use the token up.
std::optional<std::string> Identities::emailOfResetToken(const std::string& token) {
    std::optional<std::string> email;
    database.transaction([&] {
        const auto rows = database.run(
            "SELECT email FROM password_resets JOIN players ON players.id = player WHERE token_hash = ? AND expires > "
            "?",
            {hashToken(token), files.now()});
        if (!rows.empty()) email = rows[0][0];
    });
    return email;
}

// The password is hashed as it is given; whether it meets `isAcceptablePassword` is for the caller
// to settle first.
bool Identities::finishPasswordReset(const std::string& token, const std::string& password) {
    // Turns a bad token away before it costs a password hash.
    if (!isResetToken(token)) return false;
    const std::string hash = hashPassword(password, cost);
    bool done = false;
    database.transaction([&] {
        // Deleting the row is what uses the token up. Of two calls with the same token, only the
        // one that gets the row back sets its password; the other returns false.
        const auto rows =
            database.run("DELETE FROM password_resets WHERE token_hash = ? RETURNING player", {hashToken(token)});
        if (rows.empty()) return;
        const std::int64_t player = std::stoll(rows[0][0]);
        database.run("UPDATE players SET password_hash = ? WHERE id = ?", {hash, player});
        // Whoever was signed in under the old password must sign in again.
        database.run("DELETE FROM sessions WHERE player = ?", {player});
        done = true;
    });
    return done;
}

bool Identities::isAcceptablePassword(const std::string& password) {
    // From '!' to '~' is printable ASCII without the space, so "pass word" fails, as does any
    // letter outside ASCII, whose bytes lie beyond that range.
    return password.size() >= 6 && password.size() <= 1024 &&
           std::ranges::all_of(password, [](char letter) { return letter >= '!' && letter <= '~'; });
}

// Runs its own transaction, and is called outside those of its callers.
Database::Row Identities::accountOf(const std::string& email) {
    std::vector<Database::Row> rows;
    database.transaction(
        [&] { rows = database.run("SELECT id, password_hash FROM players WHERE email = ?", {email}); });
    return rows.empty() ? Database::Row() : rows[0];
}

std::string Identities::hashNewPassword(const std::string& password, const std::string& peer) {
    // A malformed password is refused before it is counted or hashed.
    if (!isAcceptablePassword(password)) throw Refusal::malformed("Bad 'password'");
    newPasswordsOfPeer.count(peer, files.now());
    return hashPassword(password, cost);
}

void Identities::checkPassword(const std::string& email, const std::string& hash, const std::string& password,
                               const std::string& peer) {
    std::vector<std::pair<RateLimiter*, std::string>> limits = {{&guessesOfPeerAtAccount, peer + ' ' + email},
                                                                {&guessesOfPeer, peer}};
    // A peer that has signed in to this account before skips the limit that all strangers share,
    // so their guesses do not count against it.
    if (!trustedPeers.trusts(email, peer)) limits.emplace_back(&guessesOfStrangersAtAccount, email);
    const std::int64_t now = files.now();
    // Counting comes before the slow check, so attempts made side by side are all counted while
    // their hashes are still being computed. Only a match takes the counts back; a wrong password,
    // or a refusal because the server is busy, leaves them.
    for (const auto& [limiter, key] : limits) limiter->count(key, now);
    if (!passwordMatches(hash, password)) throw wrongPassword();
    for (const auto& [limiter, key] : limits) limiter->forgive(key);
    trustedPeers.trust(email, peer, files.now());
}

// Must run inside the caller's transaction, since it makes several changes that belong together.
std::string Identities::openSession(std::int64_t player) {
    std::string token = randomToken();
    const std::int64_t now = files.now();
    database.run("DELETE FROM sessions WHERE expires < ?", {now - EXPIRED_SESSION_KEPT});
    database.run("INSERT INTO sessions (token_hash, player, expires) VALUES (?, ?, ?)",
                 {hashToken(token), player, now + files.settings().sessionSeconds});
    // Counts the new session as well, taking higher ids as newer. When a player opens a 21st
    // session, the 1st is deleted, the 2nd to the 11th are displaced and the 12th to the 21st can
    // be used. A displaced one can still be told why it ended, while a deleted one is simply
    // unknown.
    database.run(
        "DELETE FROM sessions WHERE player = ?1 AND id NOT IN "
        "(SELECT id FROM sessions WHERE player = ?1 ORDER BY id DESC LIMIT ?2)",
        {player, 2 * SESSIONS_OF_A_PLAYER});
    database.run(
        "UPDATE sessions SET displaced = 1 WHERE player = ?1 AND id NOT IN "
        "(SELECT id FROM sessions WHERE player = ?1 ORDER BY id DESC LIMIT ?2)",
        {player, SESSIONS_OF_A_PLAYER});
    return token;
}

}  // namespace qm
