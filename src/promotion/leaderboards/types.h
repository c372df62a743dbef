/*
 * Declares the registration of the leaderboard components.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerLeaderboardTypes(TypeRegistry& types);

}  // namespace qm
