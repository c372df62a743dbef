/*
 * Adapts labels to languages other than English. One component restyles the label beside it at
 * start, taking the values from the entry listed for the current language or, failing that, from
 * its own general fields. The other component adds the first to labels that lack it, when its flag
 * is set.
 */
#include "gui/localization/localization_font_change.h"

#include <algorithm>

#include <fmt/format.h>

#include "gui/localization/language.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/text/utf8.h"
#include "state/static_helpers.h"

namespace qm {

void LocalizationFontChange::AdvancedFontChange::describe(Record<AdvancedFontChange>& record) {
    record.field("language", &AdvancedFontChange::language)
        .field("sizeMultiplier", &AdvancedFontChange::sizeMultiplier)
        .field("changePosition", &AdvancedFontChange::changePosition)
        .field("newPosition", &AdvancedFontChange::newPosition);
}

void LocalizationFontChange::describe(Type<LocalizationFontChange>& type) {
    type.field("LABEL_SIZE_MULTIPLIER", &LocalizationFontChange::LABEL_SIZE_MULTIPLIER)
        .field("changeLabelLocalPosition", &LocalizationFontChange::changeLabelLocalPosition)
        .field("newLocalPosition", &LocalizationFontChange::newLocalPosition)
        .field("advancedFontChanges", &LocalizationFontChange::advancedFontChanges);
}

void LocalizationFontChange::onStart() {
    const Ref<Label> label = sibling<Label>();
    const std::string& language = localization().language();
    // This comparison is case-sensitive, unlike the search below.
    if (!label || language == Language::ENGLISH) return;

    // Both sides are lower-cased, so an entry "french" matches "French"; of duplicate entries the
    // first wins.
    const auto special = std::ranges::find(advancedFontChanges, lowerCaseUtf8(language),
                                           [](const auto& entry) { return lowerCaseUtf8(entry.language); });
    // The values follow the declaration order of the struct's members, size first. `change` may
    // refer to this local, so it has to live as long as `change`.
    const AdvancedFontChange general{LABEL_SIZE_MULTIPLIER, language, changeLabelLocalPosition, newLocalPosition};
    const AdvancedFontChange& change = special != advancedFontChanges.end() ? *special : general;

    label->setFont(Font::BUILT_IN);
    label->setBold(true);
    // The fraction is dropped: size 32 times 0.6 is 19.2 and becomes 19.
    label->setFontSize(truncateToInt(static_cast<float>(label->fontSize()) * change.sizeMultiplier));
    // The z coordinate becomes 0, whatever it was before.
    if (change.changePosition) object().setLocalPosition(Vec3(change.newPosition, 0));
}

void LocalizationLabelModifier::describe(Type<LocalizationLabelModifier>& type) {
    type.field("change", &LocalizationLabelModifier::change);
}

void LocalizationLabelModifier::onFrame() {
    // The flag is cleared before the work, so setting it once gives one pass, not one per frame.
    if (std::exchange(change, false)) ModifyScripts();
}

void LocalizationLabelModifier::ModifyScripts() {
    int added = 0;
    for (const Ref<Label>& label : Object::findAll<Label>(Inactive::Include)) {
        // Skipping these makes a second pass harmless: a label does not get the component twice,
        // and the count covers new ones only.
        if (label->sibling<LocalizationFontChange>()) continue;
        label->object().add<LocalizationFontChange>();
        ++added;
    }
    StaticHelpers::Log(fmt::format("CHANGED LABELS : {}", added));
}

}  // namespace qm
