/*
 * Looks for one test by its fixed id among the active ones and passes the variant found to the
 * difficulty tables.
 */
#include "backend/custom_ab_test_controller.h"

#include "backend/ab_test_settings.h"
#include "backend/difficulty_test_processor.h"

namespace qm {

void CustomABTestController::ApplyActiveCustomTests() {
    ABTest test;
    if (ABTestSettings::listContainsActiveABTestWithID(ABTestSettings::activeTests, "DIFFICULTY001", test, false)) {
        DifficultyTestProcessor::processDifficultyTest(test.variant);
    }
}

}  // namespace qm
