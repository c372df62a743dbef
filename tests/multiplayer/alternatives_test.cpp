/*
 * Tests alternative components for choosing an online game and for sharing a dog's animations. The
 * panel tests load a small menu, drive it by sending messages by method name, and check the
 * panels, the scene and the choice left in MultiplayerGameConfig. The animation test starts a
 * server, brings the game and a scripted bot into one room, and checks a remote call in each
 * direction.
 */
#include <thread>

#include <gmock/gmock.h>

#include "character/animation/walk_animations.h"
#include "gui/overlay/info_feedback.h"
#include "multiplayer/avatar/network_animation_manager.h"
#include "multiplayer/multiplayer_game_config.h"
#include "multiplayer/network_utils.h"
#include "multiplayer/rooms/connection_dialogs.h"
#include "platform/realtime/realtime.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/text_input.h"
#include "support/level_visit.h"
#include "support/online_visit.h"
#include "support/room_bot.h"
#include "support/server_process.h"

namespace qm {

// The components that can stand in for those of the shipped scenes.

namespace {

using Choice = MultiplayerGameConfig;

// The component settings refer to the objects below by name, so a renamed object must be renamed
// there too. Custom and Warning start inactive, which is what lets the tests see them being
// switched on.
constexpr const char* SIMPLE_PANELS = R"(
- name: Menu
  MultiplayerPanelController: {MultiplayerPanel: Main, CustomGamePanel: Custom, connectionDialog: Dialog}
  MultiplayerToLevelController:
    {connectionDialog: Dialog, RoomNameWarning: Warning, privateCheckbox: Private, timeChallengeCheckbox: Rounds}
  MultiplayerSceneOpener: {}
  children:
    - {name: Main}
    - name: Custom
      active: false
      children:
        - {name: Name, prefab: ui_input}
        - {name: Warning, active: false}
        - {name: Private, prefab: ui_toggle}
        - {name: Rounds, prefab: ui_toggle}
    - name: Dialog
      PanelAnimationInfo: {}
      ConnectionDialog: {}
)";

class SimplePanels : public testing::Test {
protected:
    // The body runs after the menu has been loaded by its initializer. The two scenes are empty
    // because the tests look no further than the name of the scene they end up in.
    SimplePanels() {
        game.load("- InfoFeedback: {}")->get<InfoFeedback>()->init();
        for (const char* scene : {"MainMenu", "MultiplayerSelection"})
            runtime().library().addScene(scene, Node::parse("[]", scene));
    }

    void press(const char* method) {
        menu->sendMessage(method);
        game.frames();
    }

    // The message carries the input component itself, so its value must be set before the message
    // is sent.
    void submit(const char* method, const char* text) {
        const Ref<TextInput> input = objectNamed("Name").get<TextInput>();
        input->setValue(text);
        menu->sendMessage(method, Ref<Component>(input));
    }

    static bool showsTheDialog() { return componentOn<ConnectionDialog>("Dialog").isOpen(); }

    LevelVisit game;
    // Loaded through the member above, so it has to be declared after it.
    const Ref<Object> menu = game.load(SIMPLE_PANELS);
};

TEST_F(SimplePanels, AskForANameAndAConnectionAndGoBackOneStepAtATime) {
    press("SwitchToCustomGamePanel");
    // Without a name the join stops at the warning and does not get as far as the connection
    // dialog. Submitting a name clears the warning, and the next attempt then fails for want of a
    // connection, leaving the choice untouched.
    press("JoinGame");
    EXPECT_TRUE(objectNamed("Warning").activeSelf());
    EXPECT_FALSE(showsTheDialog());
    submit("SubmitRoomName", "den");
    EXPECT_FALSE(objectNamed("Warning").activeSelf());
    press("JoinGame");
    EXPECT_TRUE(showsTheDialog());
    EXPECT_EQ(Choice::RoomName, "");

    // Three steps back undo one layer each: first the dialog, then the custom panel, then the
    // scene itself.
    press("BackButtonClick");
    EXPECT_FALSE(showsTheDialog() || objectNamed("Main").activeSelf());
    press("BackButtonClick");
    EXPECT_TRUE(objectNamed("Main").activeSelf());
    press("BackButtonClick");
    EXPECT_EQ(runtime().sceneName(), "MainMenu");
}

TEST_F(SimplePanels, HandTheChoiceOnAndOpenTheFirstLevel) {
    // Offline mode stands in for a connection, so creating the game goes through instead of
    // opening the dialog.
    realtime().setOfflineMode(true);
    press("SwitchToCustomGamePanel");
    submit("SubmitNickname", "Ada");
    submit("SubmitRoomName", "den");
    componentOn<Toggle>("Private").setValue(true);
    press("CreateGame");
    EXPECT_EQ(NetworkUtils::Nickname(), "Ada");
    // The Rounds toggle was left alone, so the time challenge stays false while the other two are
    // set.
    EXPECT_EQ(std::tuple(Choice::RoomName, Choice::Create, Choice::Private, Choice::TimeChallenge),
              std::tuple("den", true, true, false));
    EXPECT_EQ(game.levels().getActiveLevel(), game.levels().firstLevelParams);
}

TEST_F(SimplePanels, TheOpenerLeadsToTheSelection) {
    press("OpenMultiplayerScene");
    EXPECT_EQ(runtime().sceneName(), "MultiplayerSelection");
}

TEST(NetworkAnimationManager, SendsEveryStepOfItsOwnDogAndOnlyPlaysThoseOfOthers) {
    // Declared first and so destroyed last, after the game and the bot that are connected to it.
    ServerProcess server;
    Sandbox game({.network = {.server = server.address(), .offline = false}});
    const auto until = [&](const std::function<bool()>& holds) {
        // Each failed check sleeps for 2 ms of real time, which gives the server and the bot a
        // chance to answer between frames. The comma then makes the result false, so the wait goes
        // on.
        game.waitUntil(
            "the network", [&] { return holds() || (std::this_thread::sleep_for(2ms), false); }, 240s);
    };
    realtime().templates = [](const std::string&) {
        // The plain AnimationManager is taken out so that a lookup for that type finds the
        // networked one. Both dogs, the bot's and the game's own, are built from this template.
        return Node::parse("{prefab: dog, without: [AnimationManager], NetworkView: {}, NetworkAnimationManager: {}}",
                           "a dog");
    };
    // The bot creates the room and spawns its dog before the game joins. That makes its view {1,
    // 1} and the game's own {2, 1} further down.
    RoomBot other(server.port());
    other.request(wire::CreateRoom{"den"});
    other.send(wire::Spawn{1, "dog"});
    realtime().connectToBestRegion("test");
    until(NetworkUtils::IsConnected);
    realtime().joinRoom("den");
    until([] { return static_cast<bool>(Object::findFirst<AnimationManager>()); });

    // Looked up while the bot's dog is the only one here; once the game's own exists, the first
    // one found could be either.
    const Ref<AnimationManager> theirs = Object::findFirst<AnimationManager>();
    // Taken from the dog's own list, so the name sent is an attack it knows.
    const std::string swipe = theirs->sibling<WalkAnimations>()->attackAnimations.front();
    other.send(wire::RemoteCall{NO_PLAYER, {1, 1}, "actualPlayAttackAnimation", {swipe}});
    until([&] { return theirs->isPlayingAttackAnimation; });

    const Ref<AnimationManager> own = realtime().instantiate("dog", UP, NO_ROTATION, {})->get<AnimationManager>();
    own->playWalkAnimation(1, 2);
    // The bot hears the walk step and not its own attack coming back: a call received from others
    // is played and not passed on.
    const wire::RemoteCall heard = other.take<wire::Relayed<wire::RemoteCall>>().content;
    EXPECT_EQ(heard.view, (ViewId{2, 1}));
    EXPECT_EQ(heard.method, "playWalkAnimation");
    // The whole numbers given to the call arrive as floats.
    EXPECT_THAT(heard.arguments, testing::ElementsAre(wire::Argument(1.0f), wire::Argument(2.0f)));
}

}  // namespace
}  // namespace qm
