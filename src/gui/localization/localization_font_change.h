#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace qm {

/// In every language but English, sets the label on its object in the plain bold font and shrinks it, once, at start.
class LocalizationFontChange : public Component {
public:
    /// What one language gets in place of the general adjustment.
    struct AdvancedFontChange {
        static void describe(Record<AdvancedFontChange>& record);

        float sizeMultiplier = 1;
        std::string language;
        bool changePosition = false;
        Vec2 newPosition{0};
    };

    static void describe(Type<LocalizationFontChange>& type);

private:
    void onStart() override;

    float LABEL_SIZE_MULTIPLIER = 0.6f;
    bool changeLabelLocalPosition = false;
    Vec2 newLocalPosition{0};
    std::vector<AdvancedFontChange> advancedFontChanges;
};

/// A developer's switch that gives every label of the scene a `LocalizationFontChange`.
class LocalizationLabelModifier : public Component {
public:
    static void describe(Type<LocalizationLabelModifier>& type);

    bool change = false;

private:
    void onFrame() override;
    void ModifyScripts();
};

}  // namespace qm
