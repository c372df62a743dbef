// A round in a room of four, through the eyes of its first player.
#include "economy/catalogue/main_characters.h"
#include "support/input_feed.h"
#include "support/online_visit.h"
#include "tour/tour.h"

namespace qm::tour {
namespace {

// Indexed by guest. The length also sets the size of the party, so each guest has a name.
constexpr std::array NAMES{"Biscuit", "Sir Barksalot", "Noodle", "Pepper"};

void dressUp(int guest) {
    using enum PrefsKeys::StuffType;
    // Steps of five, wrapped to the number of characters: with six of them, the guests would get
    // 0, 5, 4 and 3.
    PrefsKeys::setSelectedStuff(Character, guest * 5 % static_cast<int>(MainCharacters::Instance()->characters.size()));
    PrefsKeys::setSelectedStuff(Hat, guest - 1);
}

/// The others line up in front of the first, and look at it.
void gather(Guest& guest, Playthrough& game) {
    const Object& place = objectNamed("Spawn1");
    const auto index = static_cast<float>(guest.index());
    // Offsets are in the spawn point's own frame. Guests 1, 2 and 3 stand at -0.9, 0 and 0.9
    // across and 1.3 ahead, turned by 165, 180 and 195 degrees, so the middle one faces straight
    // back.
    const Vec3 offset = index == 0 ? Vec3(0) : Vec3((index - 2) * 0.9f, 0, 1.3f);
    placeDog(game, place.pointToWorld(offset),
             place.rotation() * rotationAround(UP, index == 0 ? 0 : 150 + 15 * index));
    game.wait(3s);
}

// Every guest runs this same script, and only the first takes pictures. The guests keep in step
// through `meet`, so each path must call it equally often: three times, whether host or not.
void playRound(Guest& guest, const OnlineServer& server) {
    const bool isHost = guest.index() == 0;
    Playthrough game = Playthrough::atMenu(onlineLaunch(guest, server, isHost ? launch() : Launch()));
    const auto show = [&](std::string_view name) {
        if (isHost) picture(game, name);
    };
    goOnline(game, NAMES[guest.index()]);
    dressUp(guest.index());
    game.wait(1s);
    show("MultiplayerSelection");

    // The host is in a room before the first `meet`, and the others press QuickPlay only after it,
    // so there is a room for them to join.
    if (isHost) {
        game.click("QuickPlay");
        waitForRoom(game);
        game.wait(5s);
    }
    guest.meet(game);
    if (!isHost) game.click("QuickPlay");
    waitForRoom(game);
    if (isHost) waitForState(game, NetworkGameState::Countdown);
    game.wait(1.3s);
    show("online_countdown");

    waitForState(game, NetworkGameState::Round);
    // The amounts are 1200, 2400, 800 and 600, which puts the second guest ahead and leaves no two
    // alike.
    rampage(game, guest.index() == 1 ? 2400 : 1200 - 200 * guest.index());
    guest.meet(game);
    gather(guest, game);
    show("online_round");
    skipToLastSeconds(guest, game);
    waitForResults(game);
    game.wait(1s);
    show("online_summary");
    waitForState(game, NetworkGameState::Round);
    gather(guest, game);
    // The others wait here, still in the round, until the host has left and been offered its way
    // back.
    if (!isHost) return guest.meet(game);

    show("online_crown");
    picture(game.press(Key::Escape).wait(1s), "online_quit");
    feed::minimise();
    game.wait(1s);
    feed::restore();
    picture(game.waitForWidget("Rejoin").wait(1s), "MultiplayerSelection_rejoin");
    guest.meet(game);
}

void online() {
    // Declared before the party, so the server outlives all its guests.
    const OnlineServer server;
    Guest::party(NAMES.size(), [&](Guest& guest) { playRound(guest, server); });
}

}  // namespace

void addOnlineLegs(std::vector<Leg>& legs) {
    legs.push_back({"online", online});
}

}  // namespace qm::tour
