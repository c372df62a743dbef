#include <gtest/gtest.h>

#include "support/playthrough.h"

namespace qm {
namespace {

TEST(StartUp, ReachesTheMenuUnaidedWithinASecond) {
    Playthrough game;
    game.waitForScene("MainMenu", 1s).waitForWidget("SinglePlayer", 1s);
}

}  // namespace
}  // namespace qm
