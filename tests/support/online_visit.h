#pragma once

#include "multiplayer/network_player.h"
#include "multiplayer/round/network_game_state.h"
#include "support/party.h"
#include "support/playthrough.h"
#include "support/test_backend.h"

namespace qm {

// Ways into a room and through a round, which tests and the tour share.

/// The real server, with a remote configuration that makes rounds as short as the settings allow.
class OnlineServer : public TestBackend {
public:
    explicit OnlineServer(std::vector<std::string> extraArguments = {})
        : TestBackend(withRoomsForTests(std::move(extraArguments))) {
        setProperties({{"multiplayer_roundTime", "60"}});
    }
};

/// A launch for one guest, whose quick play leads to the home.
Launch onlineLaunch(const Guest& guest, const OnlineServer& server, Launch launch = {});

/// Alone, in a room that needs no server: starts loading the level into it, and returns while it loads.
void startOfflineRoom(Driver& game, const std::string& level, bool withLoadingScene);
/// From the main menu through the shop, whether or not there is a connection.
void openRoomSelection(Playthrough& game);
/// The same, and then waits for the connection and types a nickname.
void goOnline(Playthrough& game, const std::string& nickname);
/// Replaces what a text input holds.
void fillIn(Playthrough& game, std::string_view input, std::string_view text);
// These press the selection's buttons; `waitForRoom` then waits until the player's dog is in the level.
void createRoom(Playthrough& game, std::string_view name);
void joinRoom(Playthrough& game, std::string_view name);
void waitForRoom(Playthrough& game);

NetworkGameState roundState();
void waitForState(Playthrough& game, NetworkGameState state, Driver::Seconds limit = 60s);
/// Hurries until a round has only a few seconds left.
void skipToLastSeconds(Guest& guest, Playthrough& game);
/// Waits for the result rows, and returns the summary's texts for them, a line each.
std::string waitForResults(Playthrough& game);

/// Waits until there is one.
NetworkPlayer& avatarNamed(Playthrough& game, std::string_view nickname);
/// Stands the player's dog there, with the camera behind it.
void placeDog(Playthrough& game, Vec3 position, Quat rotation);
/// Runs the dog into one prop after another, the nearest first, until the player has that many points.
void rampage(Playthrough& game, int points);

}  // namespace qm
