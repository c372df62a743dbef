#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qm {

/// Runs part of a test in a process of its own, and waits for it. The game keeps static state, so each launch within
/// one test needs this. A failure or a crash there fails the test here.
inline void separateRun(const std::function<void()>& launch) {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            launch();
        } catch (const std::exception& problem) {
            ADD_FAILURE() << problem.what();
        }
        std::fflush(nullptr);
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the separate run failed";
}

}  // namespace qm
