#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qm {

/// Whether the current test has failed since it had `parts` results: a separate run is judged by its own, and not by a
/// failure of the test before it began, which would make every later run of that test fail too.
inline bool failedSince(int parts) {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int part = parts; part < result.total_part_count(); ++part) {
        if (result.GetTestPartResult(part).failed()) return true;
    }
    return false;
}

/// Starts part of a test in a process of its own; `waitForSeparateRun` takes its result.
inline pid_t startSeparateRun(const std::function<void()>& launch) {
    std::fflush(nullptr);
    const int parts = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    const pid_t child = fork();
    if (child == 0) {
        try {
            launch();
        } catch (const std::exception& problem) {
            ADD_FAILURE() << problem.what();
        }
        std::fflush(nullptr);
        std::_Exit(failedSince(parts) ? 1 : 0);
    }
    return child;
}

inline void waitForSeparateRun(pid_t child) {
    ASSERT_GT(child, 0) << "cannot start a separate run";
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the separate run failed";
}

/// Runs part of a test in a process of its own, and waits for it. The game keeps static state, so each launch within
/// one test needs this. A failure or a crash there fails the test here.
inline void separateRun(const std::function<void()>& launch) {
    waitForSeparateRun(startSeparateRun(launch));
}

/// Separate runs that do not depend on each other, side by side, so that the test takes as long as the longest.
inline void separateRunsSideBySide(const std::vector<std::function<void()>>& launches) {
    std::vector<pid_t> children;
    children.reserve(launches.size());
    for (const std::function<void()>& launch : launches) children.push_back(startSeparateRun(launch));
    for (const pid_t child : children) waitForSeparateRun(child);
}

}  // namespace qm
