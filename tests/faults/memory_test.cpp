#include <gtest/gtest.h>
#include <malloc.h>

#include "flow/levels/levels.h"
#include "platform/render/graphics.h"
#include "support/playthrough.h"
#include "support/shipped_levels.h"

namespace qm {
namespace {

/// What is allocated now. The resident size would also show how the allocator's free space happens to lie.
double allocatedKib() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

TEST(Memory, AHundredLevelLoadsDoNotGrowIt) {
    const std::vector<ShippedLevel> levels = shippedLevels();
    Playthrough game = Playthrough::inLevel(levels.front().name, {.pictures = true, .width = 320, .height = 180});
    const auto visitAll = [&] {
        for (const ShippedLevel& level : levels) {
            Levels::Instance()->loadLevel(Levels::Instance()->getLevelByString(level.name).value(), false, false);
            game.waitForScene(level.scene).wait(0.3);
            graphics().capture();
        }
        return allocatedKib();
    };

    visitAll();  // fills the caches of models, sounds and prefabs
    const double before = visitAll();
    double after = 0;
    for (std::size_t loads = 0; loads < 100; loads += levels.size()) {
        after = visitAll();
        fmt::print("{:.0f} KiB, from {:.0f}\n", after, before);
    }
    EXPECT_LT(after - before, 1024);
}

}  // namespace
}  // namespace qm
