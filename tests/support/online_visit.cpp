/*
 * Drives a game through the multiplayer menus, into a room and through a round, and reads the
 * results. The steps build on each other: `goOnline` leads to the selection, `createRoom` or
 * `joinRoom` presses its buttons, and `waitForRoom` must follow before anything looks for objects
 * of the level. Nearly all of them wait on the state of the running game instead of counting on
 * fixed times.
 */
#include "support/online_visit.h"

#include <algorithm>

#include <fmt/format.h>

#include "character/camera/move_camera_3rd_person.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/scoring/point_controller.h"
#include "flow/scoring/points.h"
#include "multiplayer/avatar/network_player_list.h"
#include "multiplayer/network_utils.h"
#include "multiplayer/round/network_timer.h"
#include "multiplayer/round/summary_entry_controller.h"
#include "platform/physics/body.h"
#include "platform/realtime/realtime.h"
#include "platform/scene/runtime.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/label.h"

namespace qm {

Launch onlineLaunch(const Guest& guest, const OnlineServer& server, Launch launch) {
    // Guest 0 gets seed 1, guest 1 gets seed 2 and so on, so no two guests share one.
    launch.seed = 1 + guest.index();
    launch.network = server.network();
    // Wraps the caller's own `prepare`, which still runs first. The old function is copied into
    // the new one, as `launch` itself is about to be returned.
    launch.prepare = [before = launch.prepare] {
        if (before) before();
        Levels& levels = *Levels::Instance();
        for (LevelData& level : levels.levels) {
            // Leaves the first level as the only one on offer, so that guests who enter by quick
            // play cannot be spread over different levels.
            level.multiplayerParams.availableInMultiplayer = level.levelParams == levels.firstLevelParams;
        }
    };
    return launch;
}

void startOfflineRoom(Driver& game, const std::string& level, bool withLoadingScene) {
    GameState::setMultiplayerMode(true);
    // Offline mode has to be on before the room is created, or the room would need a server.
    realtime().setOfflineMode(true);
    realtime().createRoom("", {}, "");
    game.frames();
    Levels::Instance()->loadLevel(Levels::Instance()->getLevelByString(level).value(), withLoadingScene, false);
}

void openRoomSelection(Playthrough& game) {
    game.click("Multiplayer").wait(0.5s);
    // Still being in the main menu after half a second means that the tutorial offer has come up.
    // Refusing it leads on to the shop.
    if (runtime().sceneName() == "MainMenu") game.click("TutorialOffer/Refuse");
    game.waitForScene("CatCustomization").click("Play").waitForScene("MultiplayerSelection").wait(0.5s);
}

void goOnline(Playthrough& game, const std::string& nickname) {
    openRoomSelection(game);
    game.waitUntil("a connection", NetworkUtils::IsConnected, 120s);
    fillIn(game, "Nickname", nickname);
}

void fillIn(Playthrough& game, std::string_view input, std::string_view text) {
    // The click puts the input in focus. Backspace is then pressed until the value is empty, as
    // typing would otherwise add to the old text.
    game.click(input);
    while (!componentOn<TextInput>(input).value().empty()) game.press(Key::Backspace);
    game.type(text);
}

void createRoom(Playthrough& game, std::string_view name) {
    // When the name's input shows already, the button that opens it is not pressed again.
    if (!game.shows("CreateName")) game.click("CreateRoom");
    fillIn(game, "CreateName", name);
    game.click("ConfirmCreate");
}

void joinRoom(Playthrough& game, std::string_view name) {
    if (!game.shows("JoinName")) game.click("JoinRoom");
    fillIn(game, "JoinName", name);
    game.click("ConfirmJoin");
}

void waitForRoom(Playthrough& game) {
    game.waitUntil(
        "the player's avatar", [] { return static_cast<bool>(NetworkPlayer::MyInstance()); }, 120s);
}

NetworkGameState roundState() {
    return Object::findFirst<NetworkGameStateMachine>()->CurrentState();
}

void waitForState(Playthrough& game, NetworkGameState state, Driver::Seconds limit) {
    // Looked up once, before the wait, so the level must have loaded by now.
    const Ref<NetworkGameStateMachine> machine = Object::findFirst<NetworkGameStateMachine>();
    game.waitUntil(
        enumName(state), [&] { return machine->CurrentState() == state; }, limit);
}

void skipToLastSeconds(Guest& guest, Playthrough& game) {
    const Ref<NetworkTimer> timer = Object::findFirst<NetworkTimer>();
    // Found once: a search of the whole town in each frame would take much of the time that these frames take.
    const Ref<NetworkGameStateMachine> machine = Object::findFirst<NetworkGameStateMachine>();
    // All guests have to call this, since the slowest one sets the pace. At 20 game seconds to the
    // real one, 56 seconds of a round take at least 2.8 real seconds.
    guest.setPace(20);
    // The second condition ends the wait when the round is over before a frame has seen the timer
    // below 4.
    game.waitUntil(
        "the round's end", [&] { return timer->timeLeft() < 4 || machine->CurrentState() != NetworkGameState::Round; },
        600s);
    // Half the usual pace, which leaves the network more real time for the end of the round.
    guest.setPace(2);
}

std::string waitForResults(Playthrough& game) {
    waitForState(game, NetworkGameState::Summary);
    game.waitForWidget("Summary/Results");
    std::string results;
    for (const Ref<SummaryEntryController>& row : Object::findAll<SummaryEntryController>()) {
        // The texts of a row follow each other without a separator; only rows are kept apart, by a
        // line break.
        for (const Ref<Label>& label : row->object().getAllInChildren<Label>()) results += label->text();
        results += '\n';
    }
    return results;
}

NetworkPlayer& avatarNamed(Playthrough& game, std::string_view nickname) {
    const auto& players = Object::findFirst<NetworkPlayerList>()->GetNetworkPlayers();
    const auto find = [&] {
        return std::ranges::find_if(players, [&](const auto& player) { return player->Nickname() == nickname; });
    };
    // The search is repeated at each check, because the player may join only during the wait.
    game.waitUntil(
        fmt::format("{}'s dog", nickname), [&] { return find() != players.end(); }, 120s);
    return **find();
}

void placeDog(Playthrough& game, Vec3 position, Quat rotation) {
    game.dog().setPose(position, rotation);
    // Takes away the speed from before the move, which would otherwise carry the dog off its new
    // place.
    game.dog().get<Body>()->setVelocity(Vec3(0));
    Object::findFirst<MoveCamera3rdPerson>()->jumpBehindTarget();
}

void rampage(Playthrough& game, int points) {
    static constexpr float KNEE_HIGH = 0.2f;
    // Collected once and thinned out in each turn: props that are gone, have scored or lie too
    // high for the dog drop out.
    std::vector<Ref<Points>> props = Object::findAll<Points>();
    while (PointController::Instance()->Points() < points) {
        std::erase_if(props, [](const Ref<Points>& prop) {
            return !prop || prop->hasScored() || prop->object().position().y > KNEE_HIGH;
        });
        // Ends the loop with an error when no prop is left or the round is over, as the points
        // could then never be reached.
        if (props.empty() || roundState() != NetworkGameState::Round) throw std::runtime_error("too few points");

        const Vec3 from = game.dog().position();
        const auto nearest = std::ranges::min_element(
            props, {}, [&](const auto& prop) { return glm::distance(prop->object().position(), from); });
        // Drops the height, so that the dog is put on the ground: a prop at (3, 0.1, 4) gives the
        // target (3, 0, 4).
        const Vec3 target = (*nearest)->object().position() * Vec3(1, 0, 1);
        const Quat facing = lookRotation((target - from) * Vec3(1, 0, 1));
        // Removed before the attempt, so a prop that yields no points is not tried again and the
        // loop comes to an end.
        props.erase(nearest);
        // Starts 0.7 short of the prop and facing it, so that the short run forward goes through
        // it. For a dog at the origin and a prop at (0, 0, 5), that is (0, 0, 4.3).
        placeDog(game, target - facing * FORWARD * 0.7f, facing);
        game.hold(Key::W, 0.4s);
    }
}

}  // namespace qm
