#pragma once

#include "platform/scene/component.h"

namespace qm {

class Sprite;
struct CharacterData;

/// The three bars by which the shop compares dogs.
class CharacterStatsController : public Component {
public:
    static void describe(Type<CharacterStatsController>& type);

    void setStatsFromCharacter(const CharacterData& charData);
    /// Shares of a full bar. No bar is ever quite empty.
    void setStats(float power, float jump, float speed);

private:
    Ref<Sprite> PowerStats;
    Ref<Sprite> JumpStats;
    Ref<Sprite> SpeedStats;
};

}  // namespace qm
