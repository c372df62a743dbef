#pragma once

#include <string>

namespace qm {

/// What one password hash costs: the memory that Argon2id fills and its passes over it. The default is the interactive
/// setting, which also suits a small machine; a hash keeps its own cost, so one made under another setting still
/// verifies.
struct PasswordCost {
    int mebibytes = 64;
    int passes = 2;

    bool operator==(const PasswordCost&) const = default;
};

/// For ids and tokens, which are random and need no slow hash.
std::string hashToken(const std::string& token);

// Argon2id. Each takes its cost in memory, so only a few run at once: the others wait, or are refused when that takes
// too long.
std::string hashPassword(const std::string& password, PasswordCost cost);
bool passwordMatches(const std::string& hash, const std::string& password);

/// The hash of a random password at this cost, made once in a process: checking a password against it takes as long
/// as against a player's own.
const std::string& decoyHash(PasswordCost cost);

}  // namespace qm
