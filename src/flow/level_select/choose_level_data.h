#pragma once

#include <array>
#include <span>

#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

class Label;
class ScaleTween;
class Sprite;

/// A level's button. It is authored as locked, with a coloured picture, and shows the stored progress at its start.
class ChooseLevelData : public Component {
public:
    static constexpr const char* GREY_SCALE = "_g";
    static constexpr const char* UNLOCKED_LEVEL_SPRITE_NAME = "mirefell_levels_circle_glow_half_blue";

    static void describe(Type<ChooseLevelData>& type);

    /// Fills the slots with the sprites of the children "Star1", "Star2" and so on.
    static void getStarsFromTransform(const Object& Stars, std::span<Ref<Sprite>> slots);
    void setDataFromPrefs(const LevelParams& shown, std::span<const Ref<Sprite>> levelStars, Sprite& circle);
    /// The button has shown its level's progress.
    bool isInitialized() const { return initialized; }

private:
    void onStart() override;
    void validate() const override;

    LevelParams level;
    Ref<Object> stars;
    Ref<Sprite> buttonSprite;
    Ref<Label> houseNumber;
    Ref<Sprite> levelIcon;
    Ref<ScaleTween> _animation;  // the pulse of a level that waits to be played
    Ref<Object> padlock;         // optional; goes when the level is open

    std::array<Ref<Sprite>, 3> starSprites;
    bool initialized = false;
};

}  // namespace qm
