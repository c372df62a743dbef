#pragma once

#include <string>

namespace qm {

/// For ids and tokens, which are random and need no slow hash.
std::string hashToken(const std::string& token);

// Argon2id. Each takes 64 MiB, so only a few run at once: the others wait, or are refused when that takes too long.
std::string hashPassword(const std::string& password);
bool passwordMatches(const std::string& hash, const std::string& password);

}  // namespace qm
