#pragma once

#include "economy/achievements_controller.h"

namespace qm {

/// Reports completed achievements under their store ids.
class AchievementsAnalytics {
public:
    static void reportAchievementSubmission(AchievementsController::AchievementId achievementId);
};

}  // namespace qm
