#pragma once

#include <vector>

#include "backend/ab_test.h"

namespace qm {

/// The A/B tests that this player is in, and the rules for joining, keeping and leaving them.
class ABTestSettings {
public:
    static constexpr std::string_view DISABLED_TEST_ID = "EMPTY_TEST";
    static constexpr std::string_view INACTIVE_VARIANT = "inactive";

    static bool getIfAnyTestIsActive() { return !activeTests.empty(); }
    static void readActiveAbtestList() { readAbtestsFromPrefs(); }
    /// Keeps the tests that still run, with their variants, drops the others, and joins those open to new players.
    static void applyMultipleABTests(std::vector<ABTest> definitions);
    /// At a sign-in, the account's tests replace the device's.
    static void parseMultipleABTestsAfterLogin(const std::vector<ABTest>& accountTests);
    static void parseABTestAfterLogin(bool active, const std::string& testId, const std::string& testVariant,
                                      int dimension);
    /// By weight; empty when there is nothing to draw.
    static std::string pickVariant(const std::vector<ABVariant>& variants);

    static void applyTest(const ABTest& test) { activeTests.push_back(test); }
    static bool listContainsActiveABTestWithID(const std::vector<ABTest>& list, const std::string& testId,
                                               ABTest& found, bool mustBeActiveForNew);
    /// Without its first running test of that id.
    static std::vector<ABTest> removeTestWithIDFromList(std::vector<ABTest> list, const std::string& testId);
    static void desactivateTestInPrefs(const ABTest& test);
    static void saveTestsInPrefs();
    static void saveTestInPrefs(const ABTest& test);
    static void readAbtestsFromPrefs();
    static ABTest readTestFromPrefs(const std::string& testId);

    /// The earlier one's variant wins in the remote configuration.
    static inline std::vector<ABTest> activeTests;
    static inline std::vector<ABTest> lastServerResponse;

    // The single test of the older scheme, which nothing starts.
    static inline std::string id;
    static inline std::string variant;
    static inline int activeDimension = -1;
    static inline bool isActive = false;
};

}  // namespace qm
