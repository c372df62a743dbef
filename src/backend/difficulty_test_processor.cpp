/*
 * Replaces the star thresholds of certain levels with those of a named difficulty variant.
 * `processDifficultyTest` picks the table whose name equals the variant, and
 * `processModifiersList` writes its rows into the data held by `Levels`. The five tables list the
 * same twelve levels, so applying another variant later replaces each value set by the one before.
 */
#include "backend/difficulty_test_processor.h"

#include "flow/levels/levels.h"

namespace qm {

using enum PrefsKeys::LevelType;

// Each row gives a level and its points for one, two and three stars, in rising order. For
// `{Garden, 0, 0}` these are 3200, 7000 and 10000.
const DifficultyTestProcessor::Table DifficultyTestProcessor::easyModifier = {
    {{House, 0, 0}, 1, 5000, 8000},
    {{Garden, 0, 0}, 3200, 7000, 10000},
    {{House, 1, 0}, 6500, 12000, 20000},
    {{Garden, 2, 0}, 16000, 30000, 45000},
    {{Garden, 3, 0}, 22500, 40000, 60000},
    {{Garden, 4, 0}, 35000, 55000, 80000},
    {{House, 1000, 0}, 40000, 48000, 55000},
    {{Garden, 1000, 0}, 40000, 50000, 60000},
    {{House, 1001, 0}, 60000, 75000, 100000},
    {{Garden, 1002, 0}, 90000, 110000, 120000},
    {{Garden, 1003, 0}, 100000, 125000, 150000},
    {{Garden, 1004, 0}, 130000, 160000, 200000},
};

// Same as the easy table for `{House, 0, 0}`, whose first threshold is 1 in all five.
const DifficultyTestProcessor::Table DifficultyTestProcessor::quiteEasyModifier = {
    {{House, 0, 0}, 1, 5000, 8000},
    {{Garden, 0, 0}, 4000, 8000, 12000},
    {{House, 1, 0}, 8000, 14000, 25000},
    {{Garden, 2, 0}, 20000, 35000, 55000},
    {{Garden, 3, 0}, 30000, 45000, 70000},
    {{Garden, 4, 0}, 42000, 60000, 80000},
    {{House, 1000, 0}, 45000, 52000, 60000},
    {{Garden, 1000, 0}, 48000, 55000, 62000},
    {{House, 1001, 0}, 67000, 80000, 100000},
    {{Garden, 1002, 0}, 100000, 115000, 125000},
    {{Garden, 1003, 0}, 110000, 130000, 150000},
    {{Garden, 1004, 0}, 140000, 170000, 200000},
};

// The first four rows equal those of `quiteEasyModifier`; the tables part from `{Garden, 3, 0}`
// on, where one star takes 35000 instead of 30000.
const DifficultyTestProcessor::Table DifficultyTestProcessor::normalModifier = {
    {{House, 0, 0}, 1, 5000, 8000},
    {{Garden, 0, 0}, 4000, 8000, 12000},
    {{House, 1, 0}, 8000, 14000, 25000},
    {{Garden, 2, 0}, 20000, 35000, 55000},
    {{Garden, 3, 0}, 35000, 55000, 75000},
    {{Garden, 4, 0}, 50000, 65000, 100000},
    {{House, 1000, 0}, 50000, 58000, 65000},
    {{Garden, 1000, 0}, 55000, 60000, 65000},
    {{House, 1001, 0}, 75000, 90000, 110000},
    {{Garden, 1002, 0}, 110000, 125000, 140000},
    {{Garden, 1003, 0}, 140000, 160000, 180000},
    {{Garden, 1004, 0}, 160000, 200000, 240000},
};

// Not every threshold rises from one table to the next: `{Garden, 3, 0}` differs from the normal
// table only in its first star, 38000 against 35000.
const DifficultyTestProcessor::Table DifficultyTestProcessor::quiteHardModifier = {
    {{House, 0, 0}, 1, 5000, 10000},
    {{Garden, 0, 0}, 5000, 10000, 16000},
    {{House, 1, 0}, 10000, 20000, 30000},
    {{Garden, 2, 0}, 24000, 36000, 60000},
    {{Garden, 3, 0}, 38000, 55000, 75000},
    {{Garden, 4, 0}, 55000, 70000, 100000},
    {{House, 1000, 0}, 54000, 60000, 65000},
    {{Garden, 1000, 0}, 58000, 64000, 67000},
    {{House, 1001, 0}, 80000, 95000, 110000},
    {{Garden, 1002, 0}, 115000, 130000, 145000},
    {{Garden, 1003, 0}, 140000, 160000, 180000},
    {{Garden, 1004, 0}, 170000, 205000, 245000},
};

// The row for `{Garden, 1003, 0}` is the same here as in the normal and quite hard tables.
const DifficultyTestProcessor::Table DifficultyTestProcessor::hardModifier = {
    {{House, 0, 0}, 1, 6000, 12000},
    {{Garden, 0, 0}, 6000, 12000, 18000},
    {{House, 1, 0}, 12000, 20000, 30000},
    {{Garden, 2, 0}, 27000, 40000, 60000},
    {{Garden, 3, 0}, 40000, 55000, 75000},
    {{Garden, 4, 0}, 60000, 75000, 100000},
    {{House, 1000, 0}, 57000, 62000, 67000},
    {{Garden, 1000, 0}, 60000, 65000, 70000},
    {{House, 1001, 0}, 85000, 95000, 110000},
    {{Garden, 1002, 0}, 120000, 135000, 145000},
    {{Garden, 1003, 0}, 140000, 160000, 180000},
    {{Garden, 1004, 0}, 175000, 220000, 250000},
};

void DifficultyTestProcessor::processDifficultyTest(const std::string& variant) {
    // The pairs hold references, so no table is copied.
    const std::pair<std::string_view, const Table&> tables[] = {{"easy", easyModifier},
                                                                {"quiteEasy", quiteEasyModifier},
                                                                {"normal", normalModifier},
                                                                {"quiteHard", quiteHardModifier},
                                                                {"hard", hardModifier}};
    for (const auto& [name, table] : tables) {
        // The match is exact and respects case. An unknown variant applies nothing and leaves the
        // levels as they are.
        if (name == variant) processModifiersList(table);
    }
}

void DifficultyTestProcessor::processModifiersList(const Table& modifiers) {
    const Ref<Levels> levels = Levels::Instance();
    for (const LevelDifficultyModifier& row : modifiers) {
        // Skips a level that `Levels` does not know, before its data is asked for. Without a
        // `Levels` instance, all rows are skipped.
        if (!levels || levels->getLevelIndex(row.levelParams) < 0) continue;
        // The reference matters: with a copy, the new thresholds would be lost at the end of each
        // pass.
        LevelData& level = levels->getLevelData(row.levelParams);
        level.pointsOneStar = row.star1;
        level.pointsTwoStar = row.star2;
        level.pointsThreeStar = row.star3;
    }
}

}  // namespace qm
