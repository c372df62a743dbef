#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "state/level_params.h"

// Further pieces that a level selection can be put together from.
namespace qm {

class Label;
class ScrollList;
class Sprite;

/// A panel with a level's stars and record.
class ChooseLevelInfo : public Component {
public:
    static void describe(Type<ChooseLevelInfo>& type);

    void setLevelData(int starCount, int score, LevelParams shown);

private:
    std::vector<Ref<Sprite>> stars;
    Ref<Label> record;
    LevelParams level;  // for the panel's buttons
};

/// Lets the centring list on its object come back to the entry that it was left at.
class LevelSelectPrefs : public Component {
public:
    static void describe(Type<LevelSelectPrefs>& type);

    void SaveToPrefs();

private:
    void onCreate() override;
    void onStart() override { startRoutine(centerOnStored()); }
    Routine centerOnStored();

    std::string SaveAs;  // a plain preference
    Ref<ScrollList> centerScript;
};

/// A popup that names a level whose challenge must be played first.
class LevelRequiredPopup : public Component {
public:
    static void describe(Type<LevelRequiredPopup>& type);

    void showPopup(std::string text, LevelParams level);
    void closePopup();

private:
    Ref<Label> mainText;
    LevelParams levelTimeChallenge;  // for the popup's buttons
};

}  // namespace qm
