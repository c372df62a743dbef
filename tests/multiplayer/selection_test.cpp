/*
 * Plays the room selection screen through its widgets, both against a running server and offline.
 * The online tests use OnlineTest, whose play() hands each guest a game and whose bots hold rooms
 * in the state a test needs. Waiting for a room or a connection separates the steps, since a click
 * made too early would meet the previous state. Dialogs are dismissed as they are read, which lets
 * one test go through several failures in a row.
 */
#include "flow/levels/levels.h"
#include "multiplayer/multiplayer_game_config.h"
#include "multiplayer/network_region_manager.h"
#include "multiplayer/network_utils.h"
#include "multiplayer/online_test.h"
#include "multiplayer/rooms/network_property.h"
#include "platform/realtime/wire/endpoint.h"
#include "platform/scene/runtime.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/scroll_list.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/sprite.h"
#include "state/prefs_keys_main.h"
#include "support/input_feed.h"

namespace qm {
namespace {

using Selection = OnlineTest;

// Dismissing the dialog is part of the check: a message left open would satisfy the next call
// before its own had arrived.
void expectMessage(Playthrough& game, const char* key) {
    game.waitForWidget("ConnectionDialog/Message", 120s);
    EXPECT_EQ(game.label("ConnectionDialog/Message"), localize(key));
    game.click("Dismiss").wait(0.5s);
}

// The time away is the given duration; the two seconds after restoring come on top, and give the
// game time to react before the caller looks.
void pauseFor(Playthrough& game, Driver::Seconds duration) {
    feed::minimise();
    game.wait(duration);
    feed::restore();
    game.wait(2s);
}

TEST_F(Selection, RoomNamesMeetWhateverTheirCase) {
    play(2, [&](Guest& guest, Playthrough& game) {
        if (guest.index() == 0) {
            createRoom(game, "MyRoom");
            waitForRoom(game);
        }
        // Guest 1 may join only once the room stands, so guest 0 gets here after waitForRoom().
        // The second meeting keeps both in the room until each has seen the other's avatar.
        guest.meet(game);
        if (guest.index() == 1) joinRoom(game, "myroom");
        waitForRoom(game);
        avatarNamed(game, NAMES[1 - guest.index()]);
        guest.meet(game);
    });
}

// The bots set up the refusals: "den" has a single place, which its bot fills, and "moon" has free
// places but a level named Moon_0_0. "Den" is refused as a duplicate of "den", since case does not
// count.
TEST_F(Selection, EachRefusalHasItsMessageAndLeavesThePlayerFreeToTryAgain) {
    play(1, [&](Guest&, Playthrough& game) {
        RoomBot alone = bot(), stranger = bot();
        alone.request(roomOf("den", 1));
        stranger.request(roomOf("moon", 6, "Moon_0_0"));

        createRoom(game, "Den");
        expectMessage(game, "Room with this name already exists");
        game.click("CloseCreate");
        joinRoom(game, "lair");
        expectMessage(game, "Room does not exist");
        joinRoom(game, "den");
        expectMessage(game, "Room is full");
        joinRoom(game, "moon");
        expectMessage(game, "disconnected from server");
        // The bot saw player 2 leave, so the game had entered the room before it dropped out; the
        // server itself did not refuse it.
        EXPECT_EQ(stranger.take<wire::PlayerLeft>().player, 2);

        game.click("CloseJoin").click("QuickPlay");
        waitForRoom(game);
        // Quick play ends in a room with the properties of a default one, not with those of
        // "moon", which still had places.
        EXPECT_EQ(realtime().room()->properties, roomOf("", 6).options.properties);
    });
}

TEST_F(Selection, ADeadServerIsReportedAndARestartedOneFoundAgain) {
    play(1, [&](Guest&, Playthrough& game) {
        game.click("QuickPlay");
        waitForRoom(game);
        server.kill();
        expectMessage(game, "disconnected from server");
        EXPECT_EQ(game.label("Region"), "[u]Disconnected[/u]");
        // Trying again while the server is down must end in the same message and not in an endless
        // wait.
        game.click("QuickPlay");
        expectMessage(game, "disconnected from server");

        server.restart();
        // Clicking before the connection is back would only bring up the message once more.
        game.waitUntil("the server", NetworkUtils::IsConnected, 120s).click("QuickPlay");
        waitForRoom(game);
    });
}

TEST_F(Selection, InARoomADeadServerIsNoticedWithinTwoSecondsAndOneThatComesBackIsReachedAsSoon) {
    play(1, [&](Guest& guest, Playthrough& game) {
        game.click("QuickPlay");
        waitForRoom(game);
        // The limits below are measured on the steady clock while the waits count the game's
        // seconds, so the pace is set before the server is killed.
        guest.setPace(1);
        server.kill();
        const double killedAt = wire::steadySeconds();
        game.waitUntil("the notice", [] { return !NetworkUtils::IsConnected(); });
        EXPECT_LT(wire::steadySeconds() - killedAt, 2.0);
        expectMessage(game, "disconnected from server");

        game.waitUntil("an attempt", [] { return realtime().state() == Realtime::State::Connecting; });
        // Late in it, when knocks that wait longer and longer would have stopped.
        game.wait(3.6s);
        // The test must still be inside an attempt here; otherwise the time measured next would
        // include the wait for a new one.
        ASSERT_EQ(realtime().state(), Realtime::State::Connecting);
        server.restart();
        const double restartedAt = wire::steadySeconds();
        game.waitUntil("the server", NetworkUtils::IsConnected);
        EXPECT_LT(wire::steadySeconds() - restartedAt, 2.0);
    });
}

// The two pauses lie on either side of the limit: 26 s, or 28 s with the wait after restoring,
// still offers the rejoin, and 31 s does not. The bot keeps "den" alive meanwhile, so there is a
// room to go back to.
TEST_F(Selection, APauseOffersTheRejoinForThirtySeconds) {
    play(1, [&](Guest& guest, Playthrough& game) {
        RoomBot keeper = bot();
        keeper.request(roomOf("den", 6));
        game.click("QuickPlay");
        waitForRoom(game);

        guest.setPace(20);
        pauseFor(game, 26s);
        // The room has already given up the player's place, so the rejoin is a fresh entry into
        // it.
        EXPECT_EQ(keeper.take<wire::PlayerLeft>().player, 2);
        game.waitUntil("the server", NetworkUtils::IsConnected, 600s).click("Rejoin");
        waitForRoom(game);
        EXPECT_EQ(realtime().room()->name, "den");

        pauseFor(game, 31s);
        // Past the limit the player is back at the selection with no offer and no message to
        // dismiss.
        EXPECT_EQ(runtime().sceneName(), "MultiplayerSelection");
        EXPECT_FALSE(game.shows("Rejoin") || game.shows("Dismiss"));
    });
}

TEST_F(Selection, ARegionBringsItsOwnChoicesAndAFreeRunIsPrivate) {
    // The choices are set per region and have to be in place before play() connects. Here "eu"
    // keeps its defaults, "us" loses custom games, and "jp" gains both free play and private
    // games.
    beforeConnecting = [](Guest&) {
        NetworkRegionManager::SetAvailableRegions("eu,us,jp");
        MultiplayerConfigData::SetCustomGamesEnabled("us", false);
        MultiplayerConfigData::SetFreePlayEnabled("jp", true);
        MultiplayerConfigData::SetPrivateGamesEnabled("jp", true);
    };
    play(1, [&](Guest&, Playthrough& game) {
        EXPECT_EQ(game.label("Region"), "[u]Connected[/u][u] to: EU[/u]");
        game.click("CreateRoom").waitForWidget("CreateName");
        EXPECT_FALSE(game.shows("GameMode") || game.shows("GameType"));

        game.click("CloseCreate").click("Region").click("us");
        // "au" is not on the list of regions, and the button for creating a room is gone as soon
        // as "us" is chosen.
        EXPECT_FALSE(game.shows("au") || game.shows("CreateRoom"));
        EXPECT_EQ(game.label("jp"), "jp (Japan)");
        game.click("jp").click("CloseRegions").waitUntil("the server", NetworkUtils::IsConnected, 120s);
        EXPECT_EQ(NetworkUtils::CurrentRegion(), "jp");

        game.click("CreateRoom").click("GameMode/Switch").click("GameType/Switch");
        EXPECT_EQ(game.label("GameType"), "Private");
        createRoom(game, "stroll");
        waitForRoom(game);
        EXPECT_FALSE(NetworkProperty::roomPlaysRounds());
        // A filter that asks for C3 = 0, like the one in the matchmaking rules, passes this room
        // by.
        EXPECT_EQ(realtime().room()->property<int>("C3"), 1);
    });
}

// The room name is checked on confirming and its warning goes once something is typed. The
// nickname is checked earlier: without one, the dialog for creating a room does not open at all.
TEST(OfflineSelection, NamesAreRequired) {
    Playthrough game = Playthrough::atMenu();
    openRoomSelection(game);
    game.click("JoinRoom").click("ConfirmJoin");
    EXPECT_TRUE(game.shows("JoinName/Warning"));

    fillIn(game, "JoinName", "a");
    EXPECT_FALSE(game.shows("JoinName/Warning"));
    game.click("CloseJoin");
    fillIn(game, "Nickname", "");
    game.click("CreateRoom").wait(1s);
    EXPECT_TRUE(game.shows("Nickname/Warning"));
    EXPECT_FALSE(game.shows("CreateName"));
}

TEST(OfflineSelection, ALockedLevelIsBoughtOnceWithEnoughGems) {
    Playthrough game = Playthrough::atMenu();
    openRoomSelection(game);
    game.click("CreateRoom").wait(0.5s);
    const Ref<Object> garden = objectNamed("Garden_0_0");
    const int price = Levels::Instance()->getLevelData({PrefsKeys::LevelType::Garden, 0, 0}).gems;
    // Read anew at each call, because buying the level changes the sprite: the name ends in "_g"
    // while it is locked.
    const auto picture = [&] { return garden->findBelow("Picture")->get<Sprite>()->spriteName(); };
    componentOn<ScrollList>("LevelList").centerOn(garden);

    PrefsKeysMain::setGems(price - 1);
    game.click("Garden_0_0/Buy").wait(1s);
    EXPECT_THAT(game.screenText(), testing::HasSubstr(localize("more gems needed")));
    EXPECT_EQ(picture(), "level_Garden_0_0_g");
    EXPECT_FALSE(game.shows("ConfirmCreate"));

    // Enough for two purchases, so that a second charge would show: the gems must end at one
    // price, not at zero.
    PrefsKeysMain::setGems(2 * price);
    game.press(Key::Return).click("Garden_0_0/Buy");
    // The button is clicked directly, right after the first purchase, as a double click would do.
    garden->findBelow("Buy")->get<Button>()->click();
    EXPECT_EQ(PrefsKeysMain::getGems(), price);
    EXPECT_EQ(picture(), "level_Garden_0_0");
    EXPECT_TRUE(game.shows("ConfirmCreate"));
}

}  // namespace

}  // namespace qm
