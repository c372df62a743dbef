/*
 * Loads small screens into a sandbox from inline scene text, drives one component in each and
 * checks what a player would see. Scene objects are found by name, so the names in the text and in
 * the checks must agree. Waiting lets start-up and animation run before anything is read.
 */
#include "flow/level_select/level_select_kit.h"

#include <gtest/gtest.h>

#include "platform/prefs/prefs.h"
#include "platform/widgets/controls/scroll_list.h"
#include "platform/widgets/localization.h"
#include "support/sandbox.h"

namespace qm {
namespace {

// A stored index is clamped to the three children: 99 lands on index 2 and -4 on index 0. Saving
// then writes the centred index, so the out-of-range number is gone from the prefs.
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
        // The next pass looks up "List" by name again, so the old screen has to be gone first.
        screen->destroy();
        box.frames();
    }
}

TEST(ChooseLevelInfo, ShowsTheStarsAndTheRecord) {
    Sandbox box;
    box.load(R"(
- Canvas: {}
  children:
    - name: Info
      ChooseLevelInfo: {stars: [One, Two], record: Record}
      children:
        - {name: One, Sprite: {sprite: lock, size: 40}}
        - {name: Two, Sprite: {sprite: lock, size: 40}}
        - {name: Record, prefab: ui_text}
)");
    // One star out of two lights One and leaves Two hidden.
    componentOn<ChooseLevelInfo>("Info").setLevelData(1, 4200, {});
    EXPECT_TRUE(box.frames().shows("One"));
    EXPECT_FALSE(box.shows("Two"));
    EXPECT_EQ(box.label("Record"), localize("your score") + ": 4200");
}

TEST(LevelRequiredPopup, ShowsItsTextUntilItIsClosed) {
    Sandbox box;
    box.load(R"(
- Canvas: {}
  children:
    - name: Popup
      LevelRequiredPopup: {mainText: Text}
      PanelAnimationInfo: {Fade: true}
      children: [{name: Text, prefab: ui_text}]
)");
    componentOn<LevelRequiredPopup>("Popup").showPopup("First the garden", {});
    EXPECT_EQ(box.wait(2s).label("Popup"), "First the garden");
    componentOn<LevelRequiredPopup>("Popup").closePopup();
    EXPECT_FALSE(box.wait(2s).shows("Text"));
}

}  // namespace
}  // namespace qm
