#include "flow/level_select/level_select_kit.h"

#include <gtest/gtest.h>

#include "platform/prefs/prefs.h"
#include "platform/widgets/controls/scroll_list.h"
#include "support/sandbox.h"

namespace qm {
namespace {

TEST(LevelSelectPrefs, ComesBackToTheStoredEntryOrTheNearestEnd) {
    Sandbox box;
    for (const auto& [stored, centred] : {std::pair{1, 1}, {99, 2}, {-4, 0}}) {
        prefs().setInt("page", stored);
        const Ref<Object> screen = box.load(R"(
- Canvas: {}
  children:
    - {name: List, prefab: ui_list, LevelSelectPrefs: page, children: [{name: A}, {name: B}, {name: C}]}
)");
        box.wait(1s);
        EXPECT_EQ(componentOn<ScrollList>("List").centeredChild()->name(), objectNamed("List").child(centred).name());
        componentOn<LevelSelectPrefs>("List").SaveToPrefs();
        EXPECT_EQ(prefs().getInt("page"), centred);
        screen->destroy();
        box.frames();
    }
}

}  // namespace
}  // namespace qm
