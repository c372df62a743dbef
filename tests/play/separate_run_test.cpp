#include "support/separate_run.h"

#include <cstdio>
#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/scene/runtime.h"
#include "support/playthrough.h"
#include "support/separate_runs.h"

namespace qm {
namespace {

/// Runs `launch` apart, with what it prints thrown away, and returns how its process ended.
int statusOfQuietRun(const std::function<void()>& launch) {
    const pid_t child = startSeparateRun([&] {
        if (std::freopen("/dev/null", "w", stdout) == nullptr) std::_Exit(2);
        launch();
    });
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

TEST(SeparateRun, IsJudgedByItsOwnFailuresAndNotByThoseOfTheTestBeforeIt) {
    EXPECT_NE(statusOfQuietRun([] { ADD_FAILURE() << "in the run"; }), 0);
    EXPECT_NE(statusOfQuietRun([] { throw std::runtime_error("in the run"); }), 0);
    // As a test sees a run that it starts after one of its parts failed: that failure is not the run's.
    EXPECT_EQ(statusOfQuietRun([] {
                  ADD_FAILURE() << "before the run";
                  std::_Exit(statusOfQuietRun([] {}) == 0 ? 0 : 1);
              }),
              0);
}

TEST(SeparateRuns, HandEachLaunchTheScenesAndPrefabsThatTheRunsBeforeItRead) {
    SeparateRuns separateRuns;
    separateRuns([] { Playthrough::atMenu(); });
    separateRuns([] {
        const Playthrough game;
        EXPECT_THAT(runtime().library().scenesKnown(), testing::Contains("MainMenu"));
        EXPECT_FALSE(runtime().library().prefabsKnown().empty());
    });
}

}  // namespace
}  // namespace qm
