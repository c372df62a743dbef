/*
 * Ends a multiplayer visit when the connection is lost or the application is paused, and leaves
 * the room when the component is destroyed. Both endings hand the gameflow controller an error
 * text, and a pause also passes the room's name for a reconnect. `intentionalDisconnect` tells the
 * two apart.
 */
#include "multiplayer/rooms/room_connection_handler.h"

#include "analytics/multiplayer/multiplayer_prefs_and_reporting.h"
#include "analytics/multiplayer/network_analytics_helper.h"
#include "flow/game_state.h"
#include "gui/localization/string_keys.h"
#include "multiplayer/multiplayer_gameflow_controller.h"
#include "multiplayer/network_player.h"
#include "multiplayer/network_utils.h"
#include "platform/realtime/realtime.h"
#include "platform/widgets/localization.h"
#include "state/static_helpers.h"

namespace qm {
namespace {

void reportKick(void (*report)(float ping, const std::string& region, float avgPings)) {
    if (const Ref<NetworkPlayer> player = NetworkPlayer::MyInstance()) {
        report(NetworkUtils::Ping(), NetworkUtils::CurrentRegion(), player->avgPing);
    }
}

}  // namespace

void RoomConnectionHandler::onCreate() {
    gameflow = Object::findFirst<MultiplayerGameflowController>();
    realtime().disconnected.subscribe(this, &RoomConnectionHandler::onDisconnected);
    // Only the master client removes the leaver's objects, so the peers don't all ask for the same
    // thing.
    realtime().playerLeft.subscribe(this, [](PlayerId leaver) {
        if (realtime().isMaster()) realtime().destroyObjectsOf(leaver);
    });
}

void RoomConnectionHandler::onStart() {
    // `onCreate` has subscribed by now, so events released here find their handlers.
    realtime().setDispatchPaused(false);
}

void RoomConnectionHandler::onDisconnected() {
    if (intentionalDisconnect) return;
    gameflow->quitWithError(localize(StringKeys::NETWORK_ERROR));
    reportKick(MultiplayerPrefsAndReporting::kickedOnDisconnect);
}

void RoomConnectionHandler::onApplicationPause(bool paused) {
    if (!paused) return;
    if (GameState::MultiplayerMode()) NetworkAnalyticsHelper::Instance()->LeaveLevel();
    reportKick(MultiplayerPrefsAndReporting::kickedOnPause);

    // Set before `disconnect()`, so that `onDisconnected` returns early instead of quitting a
    // second time with the plain network error.
    intentionalDisconnect = true;
    // Copied before the disconnect; empty when there is no room.
    const std::string roomName = realtime().room() ? realtime().room()->name : "";
    realtime().disconnect();
    gameflow->quitWithErrorAndReconnect(localize(StringKeys::MULTIPLYAER_RECONNECT_AFTER_PAUSE), roomName);
}

void RoomConnectionHandler::onDestroy() {
    if (!GameState::MultiplayerMode() || !realtime().room()) return;
    StaticHelpers::Log("Leaving a room...");
    realtime().leaveRoom();
}

}  // namespace qm
