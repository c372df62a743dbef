// The shop's stage: starting up, browsing, and what is on show.

#include "economy/customization/character_customization.h"

#include <algorithm>

#include "analytics/analytics_tutorials.h"
#include "character/animation/interaction_animation_manager.h"
#include "character/stats/character_stats.h"
#include "economy/catalogue/main_characters.h"
#include "economy/catalogue/stuff_singleton.h"
#include "economy/customization/character_customization_gui.h"
#include "economy/customization/character_customization_initializer.h"
#include "economy/customization/character_customization_zoom.h"
#include "economy/customization/character_stats_controller.h"
#include "economy/dressing/shoes_list.h"
#include "economy/time_to_upgrade_controller.h"
#include "flow/game_state.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "platform/widgets/localization.h"
#include "promotion/in_house/in_house_ad_controller.h"
#include "promotion/social/social_controller_pro.h"
#include "promotion/social/social_reward_controller.h"

namespace qm {
namespace {

using StuffType = PrefsKeys::StuffType;
using Category = PrefsKeysMain::PurchaseCategory;

// The wait before showSelectedCharacter's second pass, which also brings up the arrows.
constexpr double SETTLE_SECONDS = 0.1;
// Whatever is not on show is moved to this place and not switched off, so it can be brought back
// by position alone.
constexpr Vec3 PARKED{0, CharacterCustomization::HIDE_POSITION_Y, 0};

bool isUpgradeForced() {
    // In multiplayer mode the stored flag is ignored, so the shop opens there as usual.
    return PrefsKeys::getForceingCharacterUpgrade() && !GameState::MultiplayerMode();
}

void park(Object& piece, Object& home) {
    piece.setParent(home, false);
    // Set after the parent, because a local position is measured from it. Scale and rotation stay
    // as they were until attach() sets the whole pose.
    piece.setLocalPosition(PARKED);
}

/// Puts piece number `index` of an item on a grip.
void attach(Object& piece, const StuffData& item, std::size_t index, Object& grip, Vec3 scale) {
    piece.setParent(grip, false);
    // At scale 1, a center point of (0, 0.2, 0) gives the position (0, -0.2, 0), which brings that
    // point onto the grip's origin. An item with fewer points than pieces leaves the remaining
    // pieces unshifted.
    piece.setLocalPose(index < item.CenterPoint.size() ? -item.CenterPoint[index] : Vec3(0), NO_ROTATION, scale);
}

}  // namespace

// Each Kind bundles a type with pointers to the members that hold its current number, its owned
// number and whether it is being browsed, so the methods below need no copy per accessory. Kinds
// are told apart by address, so pass them by reference or pointer; a copy would match none of
// them.
const CharacterCustomization::Kind CharacterCustomization::HATS{StuffType::Hat,    Category::Hat,   "hat",
                                                                &Self::currentHat, &Self::ownedHat, &Self::chooseHat};
const CharacterCustomization::Kind CharacterCustomization::COLLARS{
    StuffType::Collar, Category::Collar, "collar", &Self::currentCollar, &Self::ownedCollar, &Self::chooseCollar};
const CharacterCustomization::Kind CharacterCustomization::GLASSES{
    StuffType::Glasses, Category::Glasses, "glasses", &Self::currentGlasses, &Self::ownedGlasses, &Self::chooseGlasses};
const CharacterCustomization::Kind CharacterCustomization::SHOES{
    StuffType::Shoes, Category::Shoes, "shoes", &Self::currentShoes, &Self::ownedShoes, &Self::chooseShoes};
const std::array<const CharacterCustomization::Kind*, 4> CharacterCustomization::KINDS{&HATS, &COLLARS, &GLASSES,
                                                                                       &SHOES};

void CharacterCustomization::describe(Type<CharacterCustomization>& type) {
    type.field("addResources", &Self::addResources)
        .field("gemsToAdd", &Self::gemsToAdd)
        .field("goldToAdd", &Self::goldToAdd)
        .field("customizationGUI", &Self::customizationGUI)
        .field("CharacterPosition", &Self::CharacterPosition)
        .field("CharacterList", &Self::CharacterList)
        .field("LockedCharacter", &Self::LockedCharacter)
        .field("HatList", &Self::HatList)
        .field("CollarList", &Self::CollarList)
        .field("GlassesList", &Self::GlassesList)
        .field("ShoesList", &Self::ShoesList)
        .field("characterZoom", &Self::characterZoom)
        .field("characterStats", &Self::characterStats)
        .method("addMoneyForFirstForceBuy", &Self::addMoneyForFirstForceBuy);
}

void CharacterCustomization::onCreate() {
    // Done on creation, thus before onStart puts anything on show.
    if (isUpgradeForced()) InHouseAdController::Instance()->disableShowingAdsInThisScene();
}

void CharacterCustomization::onStart() {
    audio().stopMusic();
    Time::setScale(1);
    // Both catalogues must be loaded before showSelectedCharacter, which decides by their unlocked
    // and visible flags what to offer.
    MainCharacters::Instance()->loadDataFromPrefs();
    StuffSingleton::Instance()->loadDataFromPrefs();
    // Fills the lists of slots and pieces that showSelectedCharacter searches and indexes, so it
    // has to come first.
    collectStage();
    TimeToUpgradeController::checkDogCondition();
    showSelectedCharacter();

    SocialControllerPro::Instance()->setReceiver(Ref<Component>(this).as<SocialControllerInterface>());
    if (const auto reward = SocialRewardController::getReward()) {
        customizationGUI->showRewardPopup(reward->RewardInGold(), reward->RewardValue());
    }
}

void CharacterCustomization::onFrame() {
    // The exchange clears the flag as it reads it, so setting it once grants the gems and gold
    // once and not in every frame.
    if (!std::exchange(addResources, false)) return;
    PrefsKeysMain::addGems(gemsToAdd);
    PrefsKeysMain::addGold(goldToAdd);
    customizationGUI->refreshForceUpdateResources();
}

void CharacterCustomization::collectStage() {
    CharacterInitialization = CharacterList->getAllInChildren<CharacterCustomizationInitializer>();
    // Sorting by object name fixes the order in which dogs are browsed. A place in this list is a
    // position, which may differ from the dog's catalogue number; prefsToPosition and dogAt
    // translate between them.
    std::ranges::stable_sort(CharacterInitialization, {}, [](const auto& slot) { return slot->object().name(); });
    // Accessories are not sorted: wear() and wearShoes() use the catalogue number as the index, so
    // the pieces on the stage must stand in the order of the catalogue.
    HatInitialization = HatList->children();
    CollarInitialization = CollarList->children();
    GlassesInitialization = GlassesList->children();
    ShoesInitialization = ShoesList->getAllInChildren<qm::ShoesList>();
}

// For example, if the third slot holds dog 5, prefsToPosition(5) returns 2. An unknown number
// gives position 0 after a warning, so callers cannot tell it from a real match.
int CharacterCustomization::prefsToPosition(int indexInSingleton) const {
    for (int position = 0; position < std::ssize(CharacterInitialization); ++position) {
        if (CharacterInitialization[position]->getMainCharacterSingletonIndex() == indexInSingleton) return position;
    }
    logWarning("CharacterCustomization, prefsToPosition(), number not found, returning 0!");
    return 0;
}

CharacterData& CharacterCustomization::dogAt(int position) const {
    // A position outside the stage throws, while a slot with a number outside the catalogue falls
    // back to dog 0.
    return MainCharacters::Instance()->character(CharacterInitialization.at(position)->characterNumber);
}

void CharacterCustomization::showSelectedCharacter() {
    currentCharacter = ownedCharacter = prefsToPosition(PrefsKeys::getSelectedStuff(StuffType::Character, 0));
    // Changes which dog is on show but leaves ownedCharacter at the selected one, so the player
    // still has a dog to return to.
    if (isUpgradeForced()) showUrgedCharacter();
    for (const Kind* kind : KINDS) {
        const int stored = PrefsKeys::getSelectedStuff(kind->type, -1);
        // A stored number that the catalogue no longer has becomes -1, for nothing worn, so later
        // code can index the list with whatever is not negative.
        this->*kind->current = this->*kind->owned = StuffSingleton::Instance()->find(kind->type, stored) ? stored : -1;
    }
    showEverything();
    invoke(&Self::showEverythingAndArrows, SETTLE_SECONDS);
}

void CharacterCustomization::showUrgedCharacter() {
    constexpr int FIRST = TimeToUpgradeController::CHARACTER_FORCED_INDEX_FIRST;
    constexpr int SECOND = TimeToUpgradeController::CHARACTER_FORCED_INDEX_SECOND;

    forcedCharacterIndex = PrefsKeys::getCharacterForceToBuyIndex(-1);
    // Without a stored index the stage falls back to its first dog. An index that is neither of
    // the two expected ones is logged as well, but there the selected dog stays on show.
    if (forcedCharacterIndex == -1) {
        currentCharacter = 0;
        return logError("CharacterCustomization, showSelectedCharacter(), Character forced but index == -1!");
    }
    if (forcedCharacterIndex != FIRST && forcedCharacterIndex != SECOND) {
        return logError(
            "CharacterCustomization, showSelectedCharacter(), Character index different than "
            "CHARACTER_FORCED_INDEX_FIRST and CHARACTER_FORCED_INDEX_SECOND");
    }
    AnalyticsTutorials::timeToUpgradeCustomisationOpened(forcedCharacterIndex);
    currentCharacter = prefsToPosition(forcedCharacterIndex);
    // The second forced dog is just put on show and noted as shown; the locked-down purchase below
    // applies to the first one alone.
    if (forcedCharacterIndex == SECOND) return PrefsKeys::setTimeToUpgradeShown(true);

    // A player who has spent the gift, by way of the multiplayer shop, must be able to go and earn it back.
    const CharacterData& dog = dogAt(currentCharacter);
    // Say the dog costs 500 and the gift was given, but 200 gold is left: forcing the purchase
    // would trap the player, so the shop stays open. With 500 or more the forced purchase goes on.
    if (PrefsKeys::getForceBuyGoldAdded() && !dog.prefsParams.unlocked && PrefsKeysMain::getGold() < dog.Gold()) return;

    // From here on showCharacter also keeps the photo button hidden, even for an unlocked dog.
    forceBuy = true;
    customizationGUI->forceBuyhideGUI();
    customizationGUI->showFakeRadioButtons(true);
    // The gift is handed out once. If it was given on an earlier visit, the player goes straight
    // to the purchase; otherwise the popup offers exactly the dog's price in gold.
    if (PrefsKeys::getForceBuyGoldAdded()) {
        customizationGUI->refreshForceUpdateResources();
        customizationGUI->showFakeShop(true);
    } else {
        customizationGUI->showForceUpgradeAddMoney(dog.Gold());
    }
}

void CharacterCustomization::showEverything() {
    for (const Kind* kind : KINDS) showAccessory(*kind, this->*kind->current);
    // Comes last on purpose: showAccessory may have written an accessory's name and price to the
    // GUI, and this puts the dog's in their place.
    showCharacter(currentCharacter);
}

void CharacterCustomization::showEverythingAndArrows() {
    showEverything();
    customizationGUI->showLeftArrow(true);
    customizationGUI->showRightArrow(true);
}

void CharacterCustomization::showCharacter(int position) {
    // Restarts the wait with each dog shown, so quick browsing leaves just the last one to roar.
    cancelInvoke(&Self::roar);
    invoke(&Self::roar, ROAR_AFTER);

    CharacterCustomizationGUI& gui = *customizationGUI;
    const CharacterData& dog = dogAt(position);
    gui.showBuyButtonPulse(currentCharacter == forcedCharacterIndex);
    gui.showBuyTip(forcedCharacterIndex >= 0 && currentCharacter >= forcedCharacterIndex &&
                   ownedCharacter < forcedCharacterIndex && !dog.prefsParams.unlocked);
    characterStats->setStatsFromCharacter(dog);

    hideCharacter();
    const bool isSecret = !dog.prefsParams.visible;
    // A dog that is not visible yet is replaced by the locked figure, and its name and price are
    // withheld too.
    Object& shown = isSecret ? *LockedCharacter : CharacterInitialization[position]->object();
    shown.setLocalPosition(CharacterPosition->localPosition());
    shown.setLocalRotation(CharacterPosition->localRotation());
    gui.changeDisplayName(isSecret ? "? ? ?" : localize(dog.displayName));

    // Remembers the last unlocked dog that was shown; choose() goes back to it when the player
    // turns to accessories.
    if (dog.prefsParams.unlocked) ownedCharacter = position;
    gui.showPlay(dog.prefsParams.unlocked && !isSecret);
    gui.showCatButton(!dog.prefsParams.unlocked);
    if (dog.prefsParams.unlocked || isSecret) {
        gui.showPrice(false);
        // Photos are offered just for a dog that is unlocked, visible and not part of a forced
        // purchase.
        gui.showPhotoButton(!isSecret && !forceBuy);
    } else if (showPrice(dog.price(), "character " + dog.displayName)) {
        gui.showPhotoButton(false);
    }
}

void CharacterCustomization::hideCharacter() {
    for (const auto& slot : CharacterInitialization) slot->object().setLocalPosition(PARKED);
    LockedCharacter->setLocalPosition(PARKED);
}

// Returns whether a price was put up. An entry without one is logged and leaves the price display
// as it was. An entry with both is shown in gems, since Price::of prefers them.
bool CharacterCustomization::showPrice(Price price, const std::string& entryName) {
    if (price.currency == Price::Currency::None) {
        logWarning("{} has both gems and gold == 0!", entryName);
        return false;
    }
    customizationGUI->setPrice(price.currency == Price::Currency::Gold, price.amount);
    customizationGUI->showPrice(true);
    return true;
}

void CharacterCustomization::showAccessory(const Kind& kind, int number) {
    const StuffData* item = StuffSingleton::Instance()->find(kind.type, number);
    // This is a warning and no more: the item is still put on the dog.
    if (item && !item->prefsParams.visible) logWarning("The {} {} is not visible", kind.reportedAs, item->displayName);
    // Only the kind being browsed may write to the GUI; otherwise showEverything would run through
    // the names and prices of all four kinds.
    if (this->*kind.chosen) offerAccessory(kind, number);
    &kind == &SHOES ? wearShoes(number) : wear(kind, number);
}

void CharacterCustomization::offerAccessory(const Kind& kind, int number) {
    const StuffData* item = StuffSingleton::Instance()->find(kind.type, number);
    // "None" has no catalogue entry and counts as owned, so going without an accessory costs
    // nothing.
    const bool isOwned = !item || item->prefsParams.unlocked;
    customizationGUI->changeDisplayName(item ? item->displayName : localize("none"));
    customizationGUI->showPlay(isOwned);
    customizationGUI->showCatButton(!isOwned);
    if (isOwned) {
        customizationGUI->showPrice(false);
        // An owned item, or -1 for none, becomes the one to return to. A locked item is just tried
        // on and leaves this number alone.
        this->*kind.owned = number;
    } else {
        showPrice(item->price(), fmt::format("{} {}", kind.reportedAs, item->displayName));
    }
}

void CharacterCustomization::wear(const Kind& kind, int number) {
    const CharacterStats& model = *CharacterInitialization[currentCharacter]->getStats();
    const CharacterData& dog = dogAt(currentCharacter);
    const auto dress = [&](const std::vector<Ref<Object>>& pieces, Object& list, Object& grip, float scale) {
        // All pieces of the kind go back to their list before one is attached, so the previous
        // item comes off, and the number -1 simply leaves the dog bare.
        for (const Ref<Object>& piece : pieces) park(*piece, list);
        const StuffData* item = StuffSingleton::Instance()->find(kind.type, number);
        // The check on the item covers the catalogue; `at` covers the stage and throws if it has
        // fewer pieces than the catalogue has items.
        if (item) attach(*pieces.at(number), *item, 0, grip, Vec3(scale));
    };
    // At most one of these lines runs, as the kinds are compared by address. Shoes match none,
    // because their four pieces go through wearShoes.
    if (&kind == &HATS) dress(HatInitialization, *HatList, *model.hatGrip, dog.hatScale);
    if (&kind == &COLLARS) dress(CollarInitialization, *CollarList, *model.collarGrip, dog.collarScale);
    if (&kind == &GLASSES) dress(GlassesInitialization, *GlassesList, *model.glassesGrip, dog.glassesScale);
}

void CharacterCustomization::wearShoes(int number) {
    for (const Ref<qm::ShoesList>& set : ShoesInitialization) {
        // Each set is the home of its own four shoes, so they are parked under it and not under
        // the common list.
        for (const Ref<Object>& shoe : {set->frontLeft, set->frontRight, set->backLeft, set->backRight}) {
            park(*shoe, set->object());
        }
    }
    const StuffData* item = StuffSingleton::Instance()->find(StuffType::Shoes, number);
    if (!item) return;

    const CharacterStats& model = *CharacterInitialization[currentCharacter]->getStats();
    const qm::ShoesList& set = *ShoesInitialization.at(number);
    const Vec3 left(dogAt(currentCharacter).shoesScale);
    // A negative x scale mirrors the right shoes: a shoe scale of 1.2 gives (1.2, 1.2, 1.2) on the
    // left and (-1.2, 1.2, 1.2) on the right.
    const Vec3 right = left * Vec3(-1, 1, 1);
    // The indexes 0 to 3 follow the order of the points in StuffData::CenterPoint, so the two must
    // change together.
    attach(*set.frontLeft, *item, 0, *model.shoesFrontLeft, left);
    attach(*set.frontRight, *item, 1, *model.shoesFrontRight, right);
    attach(*set.backLeft, *item, 2, *model.shoesBackLeft, left);
    attach(*set.backRight, *item, 3, *model.shoesBackRight, right);
}

void CharacterCustomization::roar() {
    // An end still pending from an earlier roar would cut this one short.
    cancelInvoke(&Self::endRoar);
    // Kept in a member because the player may browse on before endRoar, which must calm the dog
    // that roared and not the one then on show.
    roaring = CharacterInitialization[currentCharacter]->getInteractionAnimationManager();
    roaring->playFocusAnimation(1);
    // The same span serves as the wait before a roar and as its length, so a dog left on show is
    // idle again after twice ROAR_AFTER.
    invoke(&Self::endRoar, ROAR_AFTER);
}

void CharacterCustomization::endRoar() {
    roaring->backToIdle();
}

// Null means that dogs are being browsed. choose() sets at most one of the flags, so the first hit
// is the only one.
const CharacterCustomization::Kind* CharacterCustomization::browsedKind() const {
    const auto found = std::ranges::find_if(KINDS, [&](const Kind* kind) { return this->*kind->chosen; });
    return found == KINDS.end() ? nullptr : *found;
}

void CharacterCustomization::choose(const Kind* kind) {
    chooseCharacter = !kind;
    for (const Kind* other : KINDS) {
        bool& chosen = this->*other->chosen;
        chosen = other == kind;
        // Takes off what was just tried on: with hat 2 owned and locked hat 6 on the dog, turning
        // to collars puts hat 2 back.
        if (!chosen) this->*other->current = this->*other->owned;
    }
    // Accessories are tried on the last unlocked dog, not on a locked one that happened to be on
    // show.
    if (kind) currentCharacter = ownedCharacter;
    showEverything();
    // Shown a second time because showEverything ends with the dog, whose name and price now stand
    // where the accessory's belong.
    if (kind) showAccessory(*kind, this->*kind->current);

    customizationGUI->CharacterRadioButtonActive(chooseCharacter);
    customizationGUI->showWouldYouLikeToBuyPopup(false);
    // Has to follow showAccessory, which sets the same button according to ownership.
    if (chooseShoes) customizationGUI->showCatButton(false);
    characterZoom->zoom(chooseCollar);
}

void CharacterCustomization::browse(int step) {
    customizationGUI->showWouldYouLikeToBuyPopup(false);
    // Every list is a ring, so there is always more either way.
    customizationGUI->showLeftArrow(true);
    customizationGUI->showRightArrow(true);

    const Kind* kind = browsedKind();
    if (!kind) {
        const int count = static_cast<int>(CharacterInitialization.size());
        // Adding count keeps the left side from going negative, as % keeps the sign: with 5 dogs,
        // a step of -1 from 0 gives 4 % 5 = 4. The stage needs at least one dog, or this divides
        // by zero.
        currentCharacter = (currentCharacter + step + count) % count;
        // Dogs that are not visible are not skipped here, unlike accessories below; showCharacter
        // presents them as secrets.
        return showEverything();
    }
    const std::span<StuffData> items = StuffSingleton::Instance()->itemsOf(kind->type);
    const int stops = static_cast<int>(items.size()) + 1;  // with "none"
    int& number = this->*kind->current;
    do {
        // Numbers run from -1, so they are shifted up by one for the remainder and back again.
        // With 3 items there are 4 stops: one step left from -1 gives 2, and one step right from 2
        // gives -1. Hidden items are passed over, and in single steps the loop ends at "none" at
        // the latest, even if all items are hidden.
        number = (number + 1 + step + stops) % stops - 1;
    } while (number >= 0 && !items[number].prefsParams.visible);
    showAccessory(*kind, number);
}

void CharacterCustomization::takeEverythingOff() {
    for (const Kind* kind : KINDS) {
        // Clears the owned number too, or the next choose() would put the old accessory back on.
        // The stored selection is not written here.
        this->*kind->current = this->*kind->owned = -1;
        showAccessory(*kind, -1);
    }
}

}  // namespace qm
