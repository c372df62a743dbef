/*
 * Makes a level's button show the stored progress. At start it collects the star sprites by child
 * name, then sets stars, pulse and padlock from the level's record. An open level gets a new
 * circle sprite, while a locked one gets a dark number outline and the grey twin of its picture.
 */
#include "flow/level_select/choose_level_data.h"

#include "flow/levels/levels.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/sprite_art.h"
#include "platform/widgets/tween.h"

namespace qm {
namespace {

constexpr Color LOCKED_OUTLINE{0.203f, 0.203f, 0.203f};

}  // namespace

void ChooseLevelData::describe(Type<ChooseLevelData>& type) {
    type.field("level", &ChooseLevelData::level)
        .field("stars", &ChooseLevelData::stars)
        .field("buttonSprite", &ChooseLevelData::buttonSprite)
        .field("houseNumber", &ChooseLevelData::houseNumber)
        .field("levelIcon", &ChooseLevelData::levelIcon)
        .field("_animation", &ChooseLevelData::_animation)
        .field("padlock", &ChooseLevelData::padlock);
}

void ChooseLevelData::validate() const {
    // The locked look finds its picture by adding a suffix to the sprite's name, so a picture
    // without that twin is refused here.
    if (levelIcon && !SpriteArt::find(levelIcon->spriteName() + GREY_SCALE))
        throw std::runtime_error(fmt::format("the sprite {} has no grey twin", levelIcon->spriteName()));
}

void ChooseLevelData::onStart() {
    // Has to come first, because setDataFromPrefs dereferences all the star slots.
    getStarsFromTransform(*stars, starSprites);
    setDataFromPrefs(level, starSprites, *buttonSprite);
    initialized = true;
}

void ChooseLevelData::getStarsFromTransform(const Object& Stars, std::span<Ref<Sprite>> slots) {
    for (const Ref<Object>& child : Stars.children()) {
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            // Names count from 1 and slots from 0, so "Star1" fills slot 0. A slot without a
            // matching child keeps its value.
            if (child->name() == fmt::format("Star{}", slot + 1)) slots[slot] = child->get<Sprite>();
        }
    }
}

void ChooseLevelData::setDataFromPrefs(const LevelParams& shown, std::span<const Ref<Sprite>> levelStars,
                                       Sprite& circle) {
    const LevelPrefs& progress = Levels::Instance()->getLevelPrefs(shown);
    // With 2 stars, indexes 0 and 1 are shown and index 2 is hidden.
    for (int index = 0; index < std::ssize(levelStars); ++index) levelStars[index]->setEnabled(index < progress.stars);
    _animation->setEnabled(progress.unlocked && !progress.played && progress.stars == 0);
    if (padlock) padlock->setActive(!progress.unlocked);

    // An open level keeps its authored outline and coloured picture, so nothing below applies to
    // it.
    if (progress.unlocked) return circle.setSpriteName(UNLOCKED_LEVEL_SPRITE_NAME);
    houseNumber->setOutlineColor(LOCKED_OUTLINE);
    // The check keeps a repeated call from adding the suffix twice.
    if (!levelIcon->spriteName().ends_with(GREY_SCALE)) levelIcon->setSpriteName(levelIcon->spriteName() + GREY_SCALE);
}

}  // namespace qm
