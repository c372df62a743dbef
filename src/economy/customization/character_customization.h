#pragma once

#include <array>
#include <vector>

#include "economy/catalogue/price.h"
#include "platform/scene/component.h"
#include "promotion/social/social_controller_interface.h"
#include "state/prefs_keys.h"
#include "state/prefs_keys_main.h"

namespace qm {

class CharacterCustomizationGUI;
class CharacterCustomizationInitializer;
class CharacterCustomizationZoom;
class CharacterStatsController;
class InteractionAnimationManager;
class ShoesList;
struct CharacterData;

/// Runs the scene in which the player chooses, buys and dresses a dog. Every dog and accessory stands in the scene all
/// the time; showing one parks the others out of sight. Purchases are stored at once, and the choice on leaving.
///
/// Of each kind, "current" is what is on show, and "owned" the last that was shown unlocked: what the dog keeps when
/// the player turns to another kind. An accessory of -1 is none.
class CharacterCustomization : public Component, public SocialControllerInterface {
public:
    static constexpr float ROAR_AFTER = 3.5f;
    static constexpr float HIDE_POSITION_Y = 5000;

    static void describe(Type<CharacterCustomization>& type);

    // Browsing.

    void changeItemPrevious() { browse(-1); }
    void changeItemNext() { browse(1); }
    void radioButtonChooseCharacter() { choose(nullptr); }
    void radioButtonChooseHat() { choose(&HATS); }
    void radioButtonChooseCollar() { choose(&COLLARS); }
    void radioButtonChooseGlasses() { choose(&GLASSES); }
    void radioButtonChooseShoes() { choose(&SHOES); }
    void takeEverythingOff();

    /// By its place on the stage.
    void showCharacter(int position);
    void showHat(int number) { showAccessory(HATS, number); }
    void showCollar(int number) { showAccessory(COLLARS, number); }
    void showGlasses(int number) { showAccessory(GLASSES, number); }
    void showShoes(int number) { showAccessory(SHOES, number); }
    void hideCharacter();
    /// The stored choice, or the dog that the upgrade prompt urges.
    void showSelectedCharacter();
    /// The place on the stage of the dog with that number.
    int prefsToPosition(int indexInSingleton) const;

    // Buying.

    void buyCurrentItem();
    /// Asks whether to buy what is on show.
    void CatModelPressed();
    void BuyCatYesPressed();
    void BuyCatNoPressed();
    /// The gift that pays for the first urged dog.
    void addMoneyForFirstForceBuy();

    // Leaving.

    /// Nothing that is on show is locked.
    bool checkIfStuffIsAvailable() const;
    void play();
    void playLevel();
    void chooseGameModeSinglePlayerPressed();
    void chooseGameModeMultiplayerPressed();
    void backToMenu();

    // Photos and sharing.

    void photoTouched();
    void takePhoto();
    void facebookShare();
    void closeSocialPopup();
    void authorizationFailed() override;
    void postSuccess() override;
    void postCanceled() override;
    void postFailed() override;
    Routine showLoading(float time);

private:
    using Self = CharacterCustomization;

    /// Tells the four kinds of accessory apart.
    struct Kind {
        PrefsKeys::StuffType type;
        PrefsKeysMain::PurchaseCategory category;
        const char* reportedAs;
        int Self::*current;
        int Self::*owned;
        bool Self::*chosen;
    };
    static const Kind HATS, COLLARS, GLASSES, SHOES;
    static const std::array<const Kind*, 4> KINDS;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void collectStage();
    void showUrgedCharacter();
    void showEverything();
    void showEverythingAndArrows();
    void showAccessory(const Kind& kind, int number);
    void offerAccessory(const Kind& kind, int number);
    void wear(const Kind& kind, int number);
    void wearShoes(int number);
    bool showPrice(Price price, const std::string& entryName);
    void roar();
    void endRoar();

    /// Null stands for the dogs.
    const Kind* browsedKind() const;
    void choose(const Kind* kind);
    void browse(int step);
    CharacterData& dogAt(int position) const;
    bool isLocked(const Kind& kind) const;

    bool isForSale() const;
    bool pay(Price price, PrefsKeysMain::PurchaseCategory category);
    void buyCharacter();
    void buyAccessory(const Kind& kind);

    void returnToLevel();
    void clearStageForSocialPopup();

    // For developers: adds the two amounts to the balances in the next frame.
    bool addResources = false;
    int gemsToAdd = 0;
    int goldToAdd = 0;

    Ref<CharacterCustomizationGUI> customizationGUI;
    Ref<Object> CharacterPosition;
    Ref<Object> CharacterList;
    Ref<Object> LockedCharacter;  // stands in for a dog that is still a secret
    Ref<Object> HatList, CollarList, GlassesList, ShoesList;
    std::vector<Ref<CharacterCustomizationInitializer>> CharacterInitialization;
    std::vector<Ref<Object>> HatInitialization, CollarInitialization, GlassesInitialization;
    std::vector<Ref<qm::ShoesList>> ShoesInitialization;
    Ref<CharacterCustomizationZoom> characterZoom;
    Ref<CharacterStatsController> characterStats;

    int ownedCharacter = 0, ownedHat = -1, ownedCollar = -1, ownedGlasses = -1, ownedShoes = -1;
    int currentCharacter = 0, currentHat = -1, currentCollar = -1, currentGlasses = -1, currentShoes = -1;
    bool chooseCharacter = true, chooseHat = false, chooseCollar = false, chooseGlasses = false, chooseShoes = false;
    bool photoMode = false;
    int forcedCharacterIndex = -1;
    bool forceBuy = false;  // nothing else can be done until the urged dog is bought
    Ref<InteractionAnimationManager> roaring;
};

}  // namespace qm
