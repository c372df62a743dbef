#pragma once

#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

/// Shows its objects while a bonus is waiting, except on the first launch.
class DailyBonusMark : public Component {
public:
    static constexpr double CHECK_CONDITIONS_REPEAT_RATE = 0.3;

    static void describe(Type<DailyBonusMark>& type);

private:
    void onStart() override;
    void checkConditions();

    std::vector<Ref<Object>> dailyBonusMarks;
};

/// Draws the level that the bonus waits in, once for each visit to the screen, and marks it.
class DailyBonusLevelMark : public Component {
public:
    static constexpr double CHECK_CONDITIONS_REPEAT_RATE = 0.3;

    struct DailyBonusLevelData {
        static void describe(Record<DailyBonusLevelData>& record);

        LevelParams level;
        Ref<Object> markIcon;
    };

    static void describe(Type<DailyBonusLevelMark>& type);

private:
    void onStart() override;
    void checkConditions();
    void mark(const LevelParams& level);

    std::vector<DailyBonusLevelData> levels;
    bool levelMarked = false;
};

}  // namespace qm
