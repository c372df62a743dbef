// The replay's offer beside the pause and record popups, its playback, and sharing a result.
#include "gui/overlay/info_feedback.h"
#include "platform/core/assets.h"
#include "platform/input/key.h"
#include "state/prefs_keys_main.h"
#include "tour/tour.h"

namespace qm::tour {
namespace {

void replays() {
    Launch recorded = launch();
    // Set before the challenge starts, so that the run is recorded from its beginning.
    recorded.prepare = [] { PrefsKeysMain::setReplaysOn(true); };
    Playthrough game = Playthrough::inChallenge("House_0_0", recorded);
    game.hold(Key::Up, 2s).click("Pause");
    InfoFeedback::Instance()->showInHouseAd_Banner(
        Texture::create(Picture::load(assetPath("samples/sample_banner.png"))));
    picture(game.wait(1s), "popup_pause_replay");
    // Only the pause picture is meant to show the banner, so it goes before play resumes.
    InfoFeedback::Instance()->hideInHouseAd_Banner();
    // The button appears with the record popup, once the challenge is over; the 150 seconds must
    // cover what is left of it.
    game.click("PausePopup/Resume").wait(1s).waitForWidget("PlayReplay", 150s);
    picture(game.wait(1s), "popup_record_replay");
    picture(game.click("PlayReplay").wait(1.5s), "replay_in_level");
    // The replay is closed first, as the Share button sits on the record popup behind it.
    picture(game.click("CloseReplay").click("RecordPopup/Share").wait(3s), "share_sheet");
}

}  // namespace

void addReplayLegs(std::vector<Leg>& legs) {
    legs.push_back({"replays", replays});
}

}  // namespace qm::tour
