// The screen inside a level: the HUD, every popup, and the tutorial.
#include "flow/levels/levels.h"
#include "flow/play/gameflow_controller.h"
#include "gui/hud/game_gui_controller.h"
#include "gui/localization/string_keys.h"
#include "platform/core/assets.h"
#include "platform/widgets/localization.h"
#include "state/config_data.h"
#include "support/input_feed.h"
#include "tour/tour.h"

namespace qm::tour {
namespace {

using Buttons = PopupInfo::infoPopupCloseType;
using Picture = PopupInfo::infoPopupPictureType;

// The leg names and picture names do not depend on this level, but `otherPopups` also passes it as
// the second of the door popup's two levels.
constexpr const char* LEVEL = "House_0_0";

// Looks the component up at each call instead of keeping a reference, so it can only be used once
// a level with an object named HUD has loaded.
GameGUIController& hud() {
    return componentOn<GameGUIController>("HUD");
}

// Feeds the HUD made-up numbers through its own methods instead of earning them in play, so the
// pictures show the same figures at each run.
void inPlay() {
    Playthrough game = Playthrough::inChallenge(LEVEL, launch());
    picture(game.wait(0.7), "hud_go");
    game.wait(3s);
    // No time passes between these calls: the game next advances in the half-second wait below, so
    // labels, counters and the interaction button all land in one picture.
    hud().showCompletedComboLabel("Vase smash!\n + 500", {1, 0.7f, 0.2f});
    hud().showPartialComboPoints(200, "Vase smash!", 4, {1, 0.95f, 0.5f});
    hud().showSinglePoints(50, "Vase");
    hud().updatePoints(12450);
    hud().updateGold(1280, 150);
    hud().updateGems(12, 1);
    hud().setInteraction(InteractionController::InteractionType::bath);
    hud().showInteraction(true);
    picture(game.wait(0.5), "hud_combo");

    game.wait(4s);
    hud().showDoorInteractionButton(true);
    hud().showTip(false, true, localize(StringKeys::TUTORIAL_DESTROY_GROUP), 0, nullptr, {});
    picture(game.wait(1s), "hud_tip");
    hud().showTip(true, false, localize(StringKeys::START_TIME_CHALLENGE), 0, nullptr, {});
    picture(game.wait(2s), "hud_challenge_offer");
    // The order matters: `PausePopup/Menu` belongs to the popup that the click on Pause opens, and
    // the abort question comes from that button in turn.
    picture(game.click("Pause").wait(1s), "popup_pause");
    picture(game.click("PausePopup/Menu").wait(1.5s), "popup_abort");
}

// One visit to a level serves the whole table, a row to a popup. A further popup needs only a row
// with a picture name of its own.
void infoPopups() {
    struct Sample {
        const char* name;
        Buttons buttons;
        const char* key;
        Picture picture;
        bool titleOnly = false;
    };
    const Sample samples[] = {
        {"popup_first_challenge", Buttons::Ok, StringKeys::TIME_CHALLENGE_DESCRIPTION, Picture::FirstTimeChallenge},
        {"popup_new_level", Buttons::YesNo, StringKeys::NEW_LEVEL_UNLOCKED, Picture::NewLevelUnlocked_Garden_0},
        {"popup_new_accessory", Buttons::Ok, StringKeys::NEW_STUFF_UNLOCKED, Picture::NewStuffUnlocked},
        {"popup_new_dog", Buttons::Close, StringKeys::NEW_CAT_UNLOCKED, Picture::NewCatUnlocked, true},
        {"popup_rate", Buttons::YesNo, "", Picture::RateOurGame},
    };
    Playthrough game = Playthrough::inLevel(LEVEL, launch());
    // Taken once, after the level has loaded. It stays good for the loop because nothing in there
    // leaves the level.
    GameflowController& level = componentOn<GameflowController>("GameflowController");
    for (const Sample& sample : samples) {
        level.showInfoPopup(sample.buttons, localize(sample.key), sample.picture, 0, sample.titleOnly);
        picture(game.wait(1.5s), sample.name);
        // Back to play after each picture, so that the next popup opens over a running game and
        // not over the one before.
        level.resumeGame();
    }
}

void otherPopups() {
    Playthrough game = Playthrough::inLevel(LEVEL, launch());
    // The result is dereferenced at once, so the name must be that of an existing level.
    const auto level = [](const char* name) { return *Levels::Instance()->getLevelByString(name); };
    game.wait(1s);
    hud().hideHud();
    hud().showDoorInteractionPopup(level("Garden_0_0"), level(LEVEL), 1);
    picture(game.wait(1s), "popup_door");
    hud().hideDoorInteractionPopup();

    // A static setting that outlasts this function. Each leg plays in a process of its own, so the
    // other legs do not see the change.
    ConfigData::FACEBOOK_REWARD_ENABLED = true;
    // The data goes in before `showRecord`, which has these figures to count up while the pictures
    // are taken.
    hud().setRecordData({6420, 1, 5000, 8000, 256, 0, 1, 0, 3150, 1, true, true, true, 200});
    hud().showRecord(true);
    // Three moments of one animation. The waits add up: the pictures come 0.8, 5.7 and 7.7 seconds
    // after `showRecord`, so a change to one wait shifts those after it.
    picture(game.wait(0.8), "popup_record_opening");
    picture(game.wait(4.9), "popup_record_counting");
    picture(game.wait(2s), "popup_record");
    // Both sharing popups open while the record is still up. They are closed first and the record
    // after them, which leaves the screen free for the upgrade popup.
    hud().showSocialPopup(localize(StringKeys::POST_NOT_SEND), true, false, 0, true);
    picture(game.wait(1s), "popup_share_cancelled");
    hud().showSocialPopup("", false, true, 200, true);
    picture(game.wait(1s), "popup_share_reward");
    hud().hideSocialPopup();
    hud().showRecord(false);

    hud().showUpgradeCharacterPopup();
    picture(game.wait(1s), "popup_upgrade");
}

/// Outdoors, with the dog on the run, and a tip in three scripts at once: the fonts must serve them side by side.
void scripts() {
    // A table apart from the game's own, so that going through the languages here leaves the
    // language of the running game alone.
    Localization table(assetPath("text"));
    std::string text;
    for (const char* language : {"English", "Russian", "Japanese"}) {
        table.setLanguage(language);
        // The line break goes before each text but the first, which gives three lines with two
        // breaks between them.
        text += (text.empty() ? "" : "\n") + table.text(StringKeys::TUTORIAL_DESTROY_GROUP);
    }
    Playthrough game = Playthrough::inLevel("Garden_0_0", launch());
    game.wait(9s);
    // The key stays down until the picture is taken, 1.2 seconds later; released sooner, it would
    // no longer drive the dog in the picture.
    feed::keyDown(Key::W);
    hud().showTip(false, true, text, 0, nullptr, {});
    picture(game.wait(1.2), "hud_scripts");
    feed::keyUp(Key::W);
}

// Goes through the menu and loads the first level by its own parameters, where the other legs here
// start in a level. Loading takes its time, so the tour waits for the tutorial's text to appear
// before the first picture.
void tutorial() {
    Playthrough game = Playthrough::atMenu(launch());
    Levels::Instance()->loadLevel(Levels::Instance()->firstLevelParams, true, false);
    game.waitForWidget("TutorialText");
    // The words only name the files. What is on the screen depends on the number of taps so far,
    // so the list must keep to the tutorial's own order. The fifth tap leads to the combo,
    // pictured after the loop.
    for (const std::string step : {"run", "jump", "swipe", "interaction", "challenge"}) {
        picture(game.wait(1s), "tutorial_" + step);
        game.click("TouchLayer");
    }
    picture(game.wait(5s), "tutorial_combo");
}

}  // namespace

// The names given here are the ones that `--only` accepts on the command line.
void addHudLegs(std::vector<Leg>& legs) {
    legs.insert(legs.end(), {{"hud", inPlay},
                             {"info_popups", infoPopups},
                             {"popups", otherPopups},
                             {"scripts", scripts},
                             {"tutorial", tutorial}});
}

}  // namespace qm::tour
