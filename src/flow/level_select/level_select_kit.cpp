/*
 * Holds three independent pieces for a level selection: a panel with a level's stars and score, a
 * keeper of the list position, and a popup that carries a text and a level. The keeper stores the
 * index of the centred entry and, at its next start, reads it back and centres the list there once
 * the frame has ended.
 */
#include "flow/level_select/level_select_kit.h"

#include "gui/localization/string_keys.h"
#include "gui/panels/panel_animation_info.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/scroll_list.h"
#include "platform/widgets/label.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/sprite.h"

namespace qm {

void ChooseLevelInfo::describe(Type<ChooseLevelInfo>& type) {
    type.field("stars", &ChooseLevelInfo::stars)
        .field("record", &ChooseLevelInfo::record)
        .field("level", &ChooseLevelInfo::level);
}

void ChooseLevelInfo::setLevelData(int starCount, int score, LevelParams shown) {
    // Stars from starCount onwards are switched off, so the panel can be filled again for a level
    // with fewer.
    for (int index = 0; index < std::ssize(stars); ++index) stars[index]->setEnabled(index < starCount);
    record->setText(fmt::format("{}: {}", localize(StringKeys::YOUR_SCORE), score));
    level = shown;
}

void LevelSelectPrefs::describe(Type<LevelSelectPrefs>& type) {
    type.field("SaveAs", &LevelSelectPrefs::SaveAs).method("SaveToPrefs", &LevelSelectPrefs::SaveToPrefs);
}

void LevelSelectPrefs::onCreate() {
    centerScript = sibling<ScrollList>();
}

Routine LevelSelectPrefs::centerOnStored() {
    // Read at once: the list may announce its first entry, and have that stored, within this frame.
    const int stored = prefs().getInt(SaveAs);
    co_await endOfFrame();
    // Counted after the wait, so entries added during the frame are included. An empty list must
    // leave here, because std::clamp requires an upper bound not below the lower one, and it would
    // be -1 against 0.
    if (object().childCount() == 0) co_return;
    // The list may have shrunk since the index was stored: a stored 7 with 5 entries centres entry
    // 4.
    centerScript->centerOn(object().child(std::clamp(stored, 0, object().childCount() - 1)));
}

void LevelSelectPrefs::SaveToPrefs() {
    const std::vector<Ref<Object>> entries = object().children();
    const auto centred = std::ranges::find(entries, centerScript->centeredChild());
    // If the centred object is not among the children, the stored index stays as it was.
    if (centred != entries.end()) prefs().setInt(SaveAs, static_cast<int>(centred - entries.begin()));
}

void LevelRequiredPopup::describe(Type<LevelRequiredPopup>& type) {
    type.field("mainText", &LevelRequiredPopup::mainText)
        .field("levelTimeChallenge", &LevelRequiredPopup::levelTimeChallenge)
        .method("closePopup", &LevelRequiredPopup::closePopup);
}

void LevelRequiredPopup::showPopup(std::string text, LevelParams level) {
    levelTimeChallenge = level;
    mainText->setText(std::move(text));
    // Needs a PanelAnimationInfo on the same object, as does closePopup. Level and text are set
    // before the panel comes in, so it does not appear with those of an earlier call.
    sibling<PanelAnimationInfo>()->Animate(true, false);
}

void LevelRequiredPopup::closePopup() {
    sibling<PanelAnimationInfo>()->Animate(false, false);
}

}  // namespace qm
