#pragma once

#include <vector>

#include "state/level_params.h"

namespace qm {

/// The points that one level asks for its stars.
struct LevelDifficultyModifier {
    LevelParams levelParams;
    int star1 = 0;
    int star2 = 0;
    int star3 = 0;
};

/// Rewrites the star thresholds, in memory, by the variant of the difficulty test.
class DifficultyTestProcessor {
public:
    using Table = std::vector<LevelDifficultyModifier>;

    /// An unknown variant changes nothing.
    static void processDifficultyTest(const std::string& variant);
    static void processModifiersList(const Table& modifiers);

private:
    static const Table easyModifier;
    static const Table quiteEasyModifier;
    static const Table normalModifier;
    static const Table quiteHardModifier;
    static const Table hardModifier;
};

}  // namespace qm
