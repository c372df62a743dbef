#pragma once

#include <gmock/gmock.h>

#include "analytics/analytics_controller.h"
#include "analytics/analytics_settings.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "state/prefs_keys_analytics.h"
#include "state/prefs_keys_main.h"
#include "support/report_reader.h"
#include "support/sandbox.h"

namespace qm {

inline constexpr LevelParams HOME{PrefsKeys::LevelType::House, 0, 0};
inline constexpr LevelParams GARDEN{PrefsKeys::LevelType::Garden, 0, 0};

/// A player of version 1200, first installed as 1000, with 90.7 seconds of play and two levels, in the scene "Park".
class ReportingTest : public testing::Test {
protected:
    /// A call, and exactly what it sends.
    struct Case {
        std::function<void()> call;
        Reports sent;
    };

    ReportingTest() {
        PrefsKeysMain::setCurrentVersion(1200);
        PrefsKeysMain::setFirstVersion(1000);
        PrefsKeysMain::setTotalTimePlayed(90.7f);
        GameState::setMultiplayerMode(false);
        enterScene("Park");

        std::vector<LevelData>& levels = Object::create("Levels")->add<Levels>()->levels;
        levels = {{.levelParams = HOME}, {.levelParams = GARDEN, .gems = 5}};
        Levels::Instance()->activeLevelIndex = 0;
    }

    void enterScene(const std::string& name) {
        runtime().library().addScene(name, Node::parse("[]", "scene.yaml"));
        runtime().loadScene(name);
        game.frames();
    }

    static void turnOnUserSwitches() {
        using Keys = PrefsKeysAnalytics;
        for (Keys::Switch toggle :
             {Keys::socialReporting, Keys::gameflowReporting, Keys::sceneReporting, Keys::starsReporting,
              Keys::starsReportingV2, Keys::timeMilestoneReporting, Keys::leaderboardsReporting}) {
            toggle.set(true, false);
            toggle.set(true, true);
        }
    }

    /// Runs the cases in order: a later one sees the counters of the earlier ones.
    void expectReports(const std::vector<Case>& cases) {
        for (std::size_t index = 0; index < cases.size(); ++index) {
            cases[index].call();
            EXPECT_THAT(reports.take(), testing::ElementsAreArray(cases[index].sent)) << "case " << index;
        }
    }

    Sandbox game;
    ReportReader reports;
};

}  // namespace qm
