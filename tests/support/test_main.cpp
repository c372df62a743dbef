/*
 * Runs the tests without a visible window, and turns each error that the game logs into a failure
 * of the running test.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/core/log.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testing::InitGoogleMock(&argc, argv);
    qm::setLogSink([](qm::LogLevel level, std::string_view line) {
        if (level == qm::LogLevel::Error) {
            ADD_FAILURE() << "the game logged an error: " << line;
        } else {
            fmt::print("{}\n", line);
        }
    });
    return RUN_ALL_TESTS();
}
