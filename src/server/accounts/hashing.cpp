/*
 * Hashes tokens with SHA-256 and passwords with Argon2id, both through libsodium. Making or
 * checking a password hash first takes a HashingTurn, whose static count is shared by the whole
 * process, while token hashes take none. A decoy comes from the same password hashing, so its
 * first making needs a turn too.
 */
#include "server/accounts/hashing.h"

#include <condition_variable>
#include <map>
#include <utility>

#include <sodium.h>

#include "platform/cloud/wire/secrets.h"
#include "server/accounts/refusal.h"

namespace qm {
namespace {

static_assert(PasswordCost().mebibytes << 20 == crypto_pwhash_MEMLIMIT_INTERACTIVE);
static_assert(PasswordCost().passes == crypto_pwhash_OPSLIMIT_INTERACTIVE);

/// The right to compute one password hash.
class HashingTurn {
public:
    HashingTurn() {
        std::unique_lock lock(mutex);
        // A refused turn throws before the count goes up, and its destructor never runs, so the
        // count stays right.
        if (sodium_init() < 0 || !ended.wait_for(lock, std::chrono::seconds(7), [] { return running < AT_ONCE; })) {
            throw Refusal(cloudwire::status::TOO_MANY, cloudwire::reason::TOO_MANY_ATTEMPTS, "The server is busy");
        }
        ++running;
    }
    ~HashingTurn() {
        const std::lock_guard lock(mutex);
        --running;
        ended.notify_one();
    }

private:
    // At the default cost, four turns fill at most 4 * 64 = 256 MiB.
    static constexpr int AT_ONCE = 4;
    static inline std::mutex mutex;
    static inline std::condition_variable ended;
    static inline int running = 0;
};

}  // namespace

std::string hashToken(const std::string& token) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(token.data()), token.size());
    char digits[2 * sizeof digest + 1];
    return sodium_bin2hex(digits, sizeof digits, digest, sizeof digest);
}

// The result holds a random salt, so one password hashed twice gives two different strings.
std::string hashPassword(const std::string& password, PasswordCost cost) {
    const HashingTurn turn;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), cost.passes,
                              static_cast<std::size_t>(cost.mebibytes) << 20, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("out of memory for a password hash");
    }
    return hash;
}

bool passwordMatches(const std::string& hash, const std::string& password) {
    const HashingTurn turn;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

const std::string& decoyHash(PasswordCost cost) {
    static std::mutex mutex;
    static std::map<std::pair<int, int>, std::string> decoys;
    const std::lock_guard lock(mutex);
    std::string& decoy = decoys[{cost.mebibytes, cost.passes}];
    // If hashing throws, the entry stays empty and the next call tries again. Entries are never
    // erased, so returned references stay valid.
    if (decoy.empty()) decoy = hashPassword(randomToken(), cost);
    return decoy;
}

}  // namespace qm
