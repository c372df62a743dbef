/*
 * Reconciles the tests this player takes part in with the backend's definitions, the device's
 * prefs and the account. The list activeTests is filled from prefs, then compared with the
 * definitions: running tests stay, ended ones go, open ones are joined. A sign-in swaps in the
 * account's tests and repeats that comparison against lastServerResponse. Both routes write the
 * result to prefs and report it to analytics.
 */
#include "backend/ab_test_settings.h"

#include <algorithm>

#include "analytics/sinks/corvel_analytics_controller.h"
#include "analytics/sinks/game_analytics_controller.h"
#include "backend/brain_cloud_connect.h"
#include "backend/cloud_prefs_manager.h"
#include "backend/custom_ab_test_controller.h"
#include "backend/remote_config/setting_text.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "state/prefs_keys_backend.h"

namespace qm {

// The player's own record wins over the definition: a test that still runs keeps its stored
// variant and is struck from the definitions, which leaves there the candidates for joining.
void ABTestSettings::applyMultipleABTests(std::vector<ABTest> definitions) {
    lastServerResponse = definitions;
    // Runs backwards because an erase shifts only the entries after it, and those have been
    // visited by then.
    for (auto index = std::ssize(activeTests) - 1; index >= 0; --index) {
        const ABTest& test = activeTests[index];
        // The false lets a test that is closed to newcomers keep its present players.
        if (ABTest defined; test.isActive && listContainsActiveABTestWithID(definitions, test.id, defined, false)) {
            definitions = removeTestWithIDFromList(std::move(definitions), test.id);
        } else {
            desactivateTestInPrefs(test);
            activeTests.erase(activeTests.begin() + index);
        }
    }
    // Joined last first: open definitions A, B are appended as B, A, so B's variant takes
    // precedence.
    for (auto test = definitions.rbegin(); test != definitions.rend(); ++test) {
        if (test->isActive && test->isActiveForNew) applyTest(*test);
    }
    saveTestsInPrefs();

    for (const ABTest& test : activeTests) {
        CorvelAnalyticsController::Instance()->reportAbTestAppAuthenticated(test.id, test.variant);
        GameAnalyticsController::setCustomDimension(test.dimension, test.variant);
    }
    CustomABTestController::ApplyActiveCustomTests();
    if (BrainCloudConnect::hasEmailSession()) CloudPrefsManager::Instance()->updateMultipleABTests(activeTests);
}

void ABTestSettings::parseMultipleABTestsAfterLogin(const std::vector<ABTest>& accountTests) {
    logInfo("parse multi ab cnt 1 :{}", activeTests.size());
    for (const ABTest& test : std::exchange(activeTests, {})) desactivateTestInPrefs(test);
    logInfo("parse multi ab cnt 2 :{}", activeTests.size());
    for (const ABTest& test : accountTests) {
        if (test.isActive) applyTest(test);
    }
    saveTestsInPrefs();
    logInfo("parse multi ab cnt 3 :{}", activeTests.size());
    logInfo("parse multi ab cnt 4 :{}", lastServerResponse.size());
    // An account test stays only if the last response defines it as active, so that response must
    // have arrived before. The parameter is a copy, so storing it back into lastServerResponse is
    // harmless.
    applyMultipleABTests(lastServerResponse);
}

void ABTestSettings::parseABTestAfterLogin(bool active, const std::string& testId, const std::string& testVariant,
                                           int dimension) {
    if (!active || !isActive || id != testId || activeDimension != dimension || variant == testVariant) return;
    variant = testVariant;
    saveTestsInPrefs();
}

// Walks the weights, taking each off the draw until one exceeds the rest. With weights 1 and 3 and
// a draw of 2.5, the first is passed, 1.5 remains, and the second is returned.
std::string ABTestSettings::pickVariant(const std::vector<ABVariant>& variants) {
    if (variants.empty()) return "";
    float sum = 0;
    for (const ABVariant& each : variants) sum += each.weight;
    float drawn = rng().range(0.0f, sum);
    for (const ABVariant& each : variants) {
        if (each.weight > drawn) return each.name;
        drawn -= each.weight;
    }
    return "";
}

// Without a match, found is reset to the default record, so no earlier content survives in it.
bool ABTestSettings::listContainsActiveABTestWithID(const std::vector<ABTest>& list, const std::string& testId,
                                                    ABTest& found, bool mustBeActiveForNew) {
    const auto match = std::ranges::find_if(list, [&](const ABTest& test) {
        return test.isActive && test.id == testId && (test.isActiveForNew || !mustBeActiveForNew);
    });
    found = match == list.end() ? ABTest() : *match;
    return match != list.end();
}

std::vector<ABTest> ABTestSettings::removeTestWithIDFromList(std::vector<ABTest> list, const std::string& testId) {
    const auto match =
        std::ranges::find_if(list, [&](const ABTest& test) { return test.isActive && test.id == testId; });
    if (match != list.end()) list.erase(match);
    return list;
}

void ABTestSettings::desactivateTestInPrefs(const ABTest& test) {
    PrefsKeysBackend::setAbtestEnabled(false, test.id);
}

// Writes each test under its id, then the ids as one comma-separated entry, from which
// readAbtestsFromPrefs finds the records again. An id must therefore contain no comma.
void ABTestSettings::saveTestsInPrefs() {
    std::vector<std::string> ids;
    for (const ABTest& test : activeTests) {
        if (test.id == DISABLED_TEST_ID) continue;
        saveTestInPrefs(test);
        ids.push_back(test.id);
    }
    PrefsKeysBackend::setAbtestIDS(fmt::to_string(fmt::join(ids, ",")));
}

void ABTestSettings::saveTestInPrefs(const ABTest& test) {
    PrefsKeysBackend::setAbtestEnabled(test.isActive, test.id);
    PrefsKeysBackend::setAbtestDimension(test.dimension, test.id);
    PrefsKeysBackend::setAbtestVariantName(test.variant, test.id);
}

void ABTestSettings::readAbtestsFromPrefs() {
    activeTests.clear();
    for (const std::string& testId : splitAtCommas(PrefsKeysBackend::getAbtestIDS())) {
        if (const ABTest test = readTestFromPrefs(testId); test.id != DISABLED_TEST_ID) applyTest(test);
    }
}

ABTest ABTestSettings::readTestFromPrefs(const std::string& testId) {
    ABTest test{.isActive = PrefsKeysBackend::getAbtestEnabled(testId),
                .variant = PrefsKeysBackend::getAbtestVariantName(testId),
                .dimension = PrefsKeysBackend::getAbtestDimension(testId)};
    // A record that is disabled or has a negative dimension keeps the id EMPTY_TEST, by which
    // readAbtestsFromPrefs skips it.
    if (test.isActive && test.dimension >= 0) test.id = testId;
    return test;
}

}  // namespace qm
