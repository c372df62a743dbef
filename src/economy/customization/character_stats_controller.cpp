/*
 * Turns a dog's raw force, mass, jump and run values into bar lengths between 0.05 and 1.
 */
#include "economy/customization/character_stats_controller.h"

#include <algorithm>
#include <cmath>

#include "economy/catalogue/character_data.h"
#include "platform/scene/type.h"
#include "platform/widgets/sprite.h"

namespace qm {

constexpr float SHORTEST_BAR = 0.05f;

void CharacterStatsController::describe(Type<CharacterStatsController>& type) {
    type.field("PowerStats", &CharacterStatsController::PowerStats)
        .field("JumpStats", &CharacterStatsController::JumpStats)
        .field("SpeedStats", &CharacterStatsController::SpeedStats);
}

void CharacterStatsController::setStatsFromCharacter(const CharacterData& charData) {
    // Kept from going negative because its square root is taken below. A product of 50625 has the
    // root 225 and fills (225 - 25) / 400, half the bar.
    const float punch = std::max(charData.attackStats->Force() * charData.Mass(), 0.0f);
    // The first steps up in jumping count four times as much as the later ones.
    float spring = charData.stats->JUMP_SPEED - 4;
    // Both slopes meet at 0.4, so the bar never leaps. A jump speed of 5 gives 1, which becomes
    // 0.55 and fills about 73% of the bar.
    if (spring > 0.4f) spring = (spring - 0.4f) * 0.25f + 0.4f;
    setStats((std::sqrt(punch) - 25) / 400, spring / 0.75f, (charData.stats->RUN_SPEED - 1.6f) / 10);
}

void CharacterStatsController::setStats(float power, float jump, float speed) {
    PowerStats->setFillAmount(std::clamp(power, SHORTEST_BAR, 1.0f));
    JumpStats->setFillAmount(std::clamp(jump, SHORTEST_BAR, 1.0f));
    SpeedStats->setFillAmount(std::clamp(speed, SHORTEST_BAR, 1.0f));
}

}  // namespace qm
