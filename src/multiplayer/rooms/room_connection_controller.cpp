/*
 * Takes the player from the menu into a room and from there into its level. tryToConnect waits
 * briefly for the connection, and requestRoom then joins at random, creates or joins by name,
 * depending on the static game config. The answer comes back through the realtime events
 * subscribed in onCreate: enterRoom starts the level, and failures end in a dialog. tryShowDialog
 * deals with an error message left over from an earlier session.
 */
#include "multiplayer/rooms/room_connection_controller.h"

#include "analytics/multiplayer/multiplayer_prefs_and_reporting.h"
#include "analytics/multiplayer/network_analytics_helper.h"
#include "flow/levels/levels.h"
#include "gui/localization/string_keys.h"
#include "gui/overlay/info_feedback.h"
#include "multiplayer/multiplayer_game_config.h"
#include "multiplayer/network_utils.h"
#include "multiplayer/player_tier_manager.h"
#include "multiplayer/rooms/connection_dialogs.h"
#include "multiplayer/rooms/matchmaking.h"
#include "multiplayer/rooms/network_property.h"
#include "multiplayer/rooms/room_connector.h"
#include "platform/realtime/realtime.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "platform/widgets/localization.h"
#include "promotion/adverts/ad_displayer.h"

namespace qm {
namespace {

using Choice = MultiplayerGameConfig;
using Recorder = MultiplayerPrefsAndReporting;

constexpr float LONGEST_WAIT = 8;
constexpr double REJOIN_WINDOW = 30;

}  // namespace

void RoomConnectionController::describe(Type<RoomConnectionController>& type) {
    type.field("ConnectionDialog", &RoomConnectionController::ConnectionDialog)
        .field("ReconnectDialog", &RoomConnectionController::ReconnectDialog)
        .field("RetryDelay", &RoomConnectionController::RetryDelay);
}

void RoomConnectionController::onCreate() {
    Time::setScale(1);
    Realtime& client = realtime();
    // A room that answered only after the player had left this scene.
    client.leaveRoom();

    // It must hear of a joined room before the level starts to load, so it subscribes first.
    NetworkAnalyticsHelper::Instance();
    client.joinedRoom.subscribe(this, &RoomConnectionController::enterRoom);
    client.createRoomFailed.subscribe(
        this, [this](auto...) { ConnectionDialog->Show(localize(StringKeys::CREATE_ROOM_ERROR)); });
    client.joinRoomFailed.subscribe(this, [this](int code, const std::string&) { explainFailedJoin(code); });
    client.disconnected.subscribe(this, [] { InfoFeedback::Instance()->hideLoading(); });
}

Routine RoomConnectionController::tryShowDialog() {
    // Taking the message out empties it, so the same error is not shown a second time.
    const std::string message = std::exchange(ErrorMsg, {});
    if (!message.empty() && ReconnectDialog::PauseTime > 1) {
        // On a desktop, frames go on in the background: the offer is weighed when the player is back to see it.
        while (runtime().applicationPaused()) co_await nextFrame();
        co_await seconds(1);
        // For a pause at 100, a player back at 120 is weighed at 121 and gets the offer, as 21 is
        // below 30. One back at 135 gets no dialog at all, since the room is then taken as lost.
        if (Time::real() - ReconnectDialog::PauseTime < REJOIN_WINDOW) ReconnectDialog->Show(message);
    } else if (!message.empty()) {
        ConnectionDialog->Show(message);
    }
    // Clears the pause on every path, so an old one cannot turn a later plain error into an offer
    // to rejoin. The dialog does not need the time any more once it is shown.
    ReconnectDialog::Reset();
}

Routine RoomConnectionController::tryToConnect(LevelParams level) {
    InfoFeedback::Instance()->showLoadingBar(LONGEST_WAIT);
    // One wait in real time gives a connection still being made a chance; there is no loop. What
    // decides afterwards is being in the lobby, not merely being connected.
    if (!NetworkUtils::IsConnected()) co_await realSeconds(RetryDelay);

    if (realtime().inLobby()) {
        requestRoom(level);
    } else {
        NetworkUtils::reportWithConnection(Recorder::quickPlayClicked_error, NetworkUtils::NO_CONNECTION_ERROR, 0);
        ConnectionDialog->Show(localize(StringKeys::NETWORK_ERROR));
    }
}

void RoomConnectionController::requestRoom(const LevelParams& level) const {
    RoomConnector& connector = *Object::findFirst<RoomConnector>();
    NetworkAnalyticsHelper& analytics = *NetworkAnalyticsHelper::Instance();
    const int tier = static_cast<int>(PlayerTierManager::getTierForPlayer());

    // An empty room name means quick play. The level passed in is then ignored, and only creating
    // a room uses it.
    if (Choice::RoomName.empty()) {
        // Drawn once and kept, because a second draw could give the analytics another level than
        // the connector gets.
        const LevelParams backup = Matchmaking::getRandomLevel();
        analytics.TryRandom(backup);
        NetworkUtils::reportWithConnection(Recorder::quickPlayClicked_tryToJoinRoom);
        connector.ConnectToRandom(Matchmaking::getAvailableLevels(), backup, tier);
    } else if (Choice::Create) {
        analytics.TryCreate();
        connector.CreateCustom(level, Choice::TimeChallenge, Choice::Private, Choice::RoomName, tier);
    } else {
        analytics.TryJoin();
        // Joining by name sends no tier, so a named room is open to players of either one.
        connector.JoinCustom(Choice::RoomName);
    }
}

void RoomConnectionController::enterRoom() {
    if (const auto adverts = Object::findFirst<AdDisplayer>()) adverts->cancelAdDisplay();
    InfoFeedback::Instance()->hideLoading();

    const std::optional<LevelParams> level = NetworkProperty::roomLevel();
    // The room may name a level that this catalogue does not have. It is left again, or the player
    // would stay in a room that cannot be shown.
    if (!level) {
        realtime().leaveRoom();
        return ConnectionDialog->Show(localize(StringKeys::NETWORK_ERROR));
    }
    // Paused before loading starts, so that the room's messages wait and do not reach a scene that
    // is about to go.
    realtime().setDispatchPaused(true);
    NetworkAnalyticsHelper::Instance()->TryLoadLevel(*level);
    Levels::Instance()->loadLevel(*level, true, false);
}

// A full or vanished room gets its own text. With any other code only the loading display ends.
void RoomConnectionController::explainFailedJoin(int code) {
    InfoFeedback::Instance()->hideLoading();
    if (code == RoomError::DOES_NOT_EXIST) ConnectionDialog->Show(localize(StringKeys::ROOM_NOT_EXIST_ERROR));
    if (code == RoomError::FULL) ConnectionDialog->Show(localize(StringKeys::ROOM_FULL_ERROR));
}

}  // namespace qm
