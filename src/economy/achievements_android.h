#pragma once

#include <string>

#include "economy/achievements_controller.h"
#include "platform/core/enum_names.h"

namespace qm {

/// The achievements as the game services know them.
class AchievementsAndroid {
public:
    // TODO(economy): the store ids.
    static std::string GetAchiementAndroidId(AchievementsController::AchievementId achievementId) {
        return std::string(enumName(achievementId));
    }
};

}  // namespace qm
