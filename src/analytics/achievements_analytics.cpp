/*
 * Looks up an achievement's Android id and reports the achievement as completed under that id
 * through AnalyticsController.
 */
#include "analytics/achievements_analytics.h"

#include "analytics/analytics_controller.h"
#include "economy/achievements_android.h"

namespace qm {

void AchievementsAnalytics::reportAchievementSubmission(AchievementsController::AchievementId achievementId) {
    AnalyticsController::reportAchievementCompleted(AchievementsAndroid::GetAchiementAndroidId(achievementId));
}

}  // namespace qm
