/*
 * Passes the steps of a scripted quest to the matching report of AnalyticsController. Steps arrive
 * by method name from the scene, and step 0 can also be sent when the object starts.
 */
#include "analytics/special_reporter.h"

#include "analytics/analytics_controller.h"
#include "flow/game_state.h"
#include "platform/scene/type.h"

namespace qm {

void SpecialReporter::describe(Type<SpecialReporter>& type) {
    // The field is registered as "type" although the member is `quest`; the registered name is
    // separate from the C++ one.
    type.field("type", &SpecialReporter::quest);
    type.field("callStep0OnStart", &SpecialReporter::callStep0OnStart);
    type.field("requiresSingleplayer", &SpecialReporter::requiresSingleplayer);
    type.method("step", &SpecialReporter::step);
    type.method("step0", &SpecialReporter::step0);
    type.method("step1", &SpecialReporter::step1);
    type.method("step2", &SpecialReporter::step2);
    type.method("step3", &SpecialReporter::step3);
    type.method("step4", &SpecialReporter::step4);
    type.method("step5", &SpecialReporter::step5);
}

void SpecialReporter::step(int nr) {
    // Any value other than PuppyFood is reported as a shed step, so a new quest type needs its own
    // branch.
    if (quest == SpecialType::PuppyFood) {
        AnalyticsController::reportPuppyStep(nr);
    } else {
        AnalyticsController::reportShedStep(nr);
    }
}

void SpecialReporter::onStart() {
    // The single-player condition holds back only this automatic step. Steps called by name are
    // reported in multiplayer too.
    if (callStep0OnStart && !(requiresSingleplayer && GameState::MultiplayerMode())) step(0);
}

}  // namespace qm
