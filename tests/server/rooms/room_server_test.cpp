#include <set>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/realtime/wire/endpoint.h"
#include "support/forgery.h"
#include "support/room_bot.h"
#include "support/server_process.h"

namespace qm {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using testing::ElementsAre;

CreateRoom roomOf(std::string name, int maxPlayers, std::string level = "House") {
    return {std::move(name), "lobby", {maxPlayers, true, {{"C0", std::move(level)}, {"secret", 7}}, {"C0"}}};
}

class Rooms : public testing::Test {
protected:
    RoomBot bot(const std::string& version = "test") const { return RoomBot(server.port(), version); }

    // These bots all come from one address, and many come and go.
    ServerProcess server{{"--room-clients-per-address", "200", "--room-connects-per-address", "2000"}};
};

TEST_F(Rooms, AreTakenMissingFullOrOfAnotherVersion) {
    RoomBot first = bot(), second = bot(), third = bot(), newer = bot("newer");
    EXPECT_EQ(first.request(roomOf("den", 2)), 1);
    EXPECT_EQ(second.request(roomOf("den", 2)), RoomError::NAME_TAKEN);
    EXPECT_EQ(second.request(JoinRoom{"lair"}), RoomError::DOES_NOT_EXIST);
    EXPECT_EQ(newer.request(JoinRoom{"den"}), RoomError::DOES_NOT_EXIST);
    EXPECT_EQ(newer.request(JoinRandomRoom{"lobby", ""}), RoomError::NO_MATCH);
    EXPECT_EQ(second.request(JoinRoom{"den"}), 2);
    EXPECT_EQ(second.room().properties, roomOf("den", 2).options.properties);
    EXPECT_EQ(third.request(JoinRoom{"den"}), RoomError::FULL);
    EXPECT_EQ(third.request(JoinRandomRoom{"lobby", ""}), RoomError::NO_MATCH);

    first.send(LeaveRoom{});
    EXPECT_EQ(second.take<PlayerLeft>().player, 1);
    EXPECT_EQ(third.request(JoinRoom{"den"}), 3) << "a number is never given twice";
    EXPECT_THAT(third.room().playersBefore, ElementsAre(2));

    second.send(LeaveRoom{});
    third.take<PlayerLeft>();
    EXPECT_EQ(third.request(JoinRoom{"den"}), RoomError::DOES_NOT_EXIST) << "it went with its last player";
}

TEST_F(Rooms, ARandomJoinSeesOnlyListedPropertiesOfVisibleRoomsAndTakesThemInTurn) {
    RoomBot house = bot(), otherHouse = bot(), garden = bot(), hidden = bot(), seeker = bot();
    house.request(roomOf("", 6));
    otherHouse.request(roomOf("", 6));
    garden.request(roomOf("", 6, "Garden"));
    CreateRoom invisible = roomOf("hidden", 6, "Farm");
    invisible.options.visible = false;
    hidden.request(invisible);
    EXPECT_THAT(house.room().name, testing::MatchesRegex("[0-9a-z]+"));

    EXPECT_EQ(seeker.request(JoinRandomRoom{"lobby", "secret = 7"}), RoomError::NO_MATCH);
    EXPECT_EQ(seeker.request(JoinRandomRoom{"lobby", "C0 = \"Farm\""}), RoomError::NO_MATCH);
    EXPECT_EQ(seeker.request(JoinRandomRoom{"elsewhere", ""}), RoomError::NO_MATCH);
    EXPECT_EQ(seeker.request(JoinRandomRoom{"lobby", "C0 ="}), RoomError::INVALID_REQUEST);
    std::set<std::string> found;
    for (int attempt = 0; attempt < 2; ++attempt) {
        seeker.request(JoinRandomRoom{"lobby", "C0 = \"House\""});
        found.insert(seeker.room().name);
    }
    EXPECT_EQ(found, (std::set{house.room().name, otherHouse.room().name}));
}

TEST_F(Rooms, StreamsPassOnlyFromTheOwnerAndTheSceneGoesWithTheMaster) {
    RoomBot master = bot(), second = bot(), watcher = bot();
    master.request(roomOf("den", 6));
    second.request(JoinRoom{"den"});
    watcher.request(JoinRoom{"den"});
    const auto nextState = [&] { return watcher.take<Relayed<StateUpdate>>().content.state; };

    second.send(StateUpdate{{NO_PLAYER, 5}, "the scene, forged"});
    second.send(StateUpdate{{1, 1}, "the master's dog, forged"});
    second.send(StateUpdate{{2, 1}, "its own dog"});
    EXPECT_EQ(nextState(), "its own dog");
    master.send(StateUpdate{{NO_PLAYER, 5}, "the scene"});
    EXPECT_EQ(nextState(), "the scene");

    master.send(LeaveRoom{});
    second.take<PlayerLeft>();
    second.send(StateUpdate{{NO_PLAYER, 5}, "the scene, taken over"});
    EXPECT_EQ(nextState(), "the scene, taken over");
}

TEST_F(Rooms, CallsAreStampedAndRoutedAndLateJoinersGetTheObjectsOfThoseStillThere) {
    RoomBot first = bot(), second = bot(), third = bot(), late = bot();
    first.request(roomOf("den", 6));
    second.request(JoinRoom{"den"});
    third.request(JoinRoom{"den"});
    first.send(Spawn{1, "goes with its owner"});
    second.send(Spawn{1, "stays", {}, NO_ROTATION, {4, -1}});
    second.send(Spawn{2, "one too many"});
    second.send(RemoteCall{1, {1, 1}, "private"});
    second.send(RemoteCall{NO_PLAYER, {2, 1}, "public"});

    EXPECT_EQ(first.take<Relayed<RemoteCall>>().content.method, "private");
    const auto call = third.take<Relayed<RemoteCall>>();
    EXPECT_EQ(call.content.method, "public");
    EXPECT_EQ(call.sender, 2);

    first.send(LeaveRoom{});
    third.take<PlayerLeft>();
    late.request(JoinRoom{"den"});
    third.send(Spawn{1, "the newest"});
    const auto cached = late.take<Relayed<Spawn>>();
    EXPECT_EQ(cached.sender, 2);
    EXPECT_THAT(cached.content.data, ElementsAre(4, -1));
    EXPECT_EQ(late.take<Relayed<Spawn>>().content.templateName, "the newest");
}

TEST_F(Rooms, APrivateRoomIsEnteredOnlyByItsName) {
    RoomBot owner = bot(), seeker = bot();
    const RoomProperties properties{{"C0", "House_0_0"}, {"C1", 1}, {"C2", 2}, {"C3", 1}};
    owner.request(CreateRoom{"hideout", "mainSqlLobby", {6, true, properties, {"C0", "C1", "C2", "C3"}}});

    for (const std::string filter : {"", "C3 = 1", R"(C0 = "House_0_0" AND C1 = 1 AND C2 = 2 AND C3 = 1)"}) {
        EXPECT_EQ(seeker.request(JoinRandomRoom{"mainSqlLobby", filter}), RoomError::NO_MATCH) << filter;
    }
    EXPECT_EQ(seeker.request(JoinRoom{"hideout"}), 2);
}

/// From an address of its own, 127.0.2.1 and up: half of the noise asks for connections, and from the address of the
/// test's bots those asks would take the place of theirs, which the server lets in only so many of.
void sendNoise(std::uint16_t port, int datagrams, Forger& forger, int from) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK + (2 << 8) + 1 + from % 250)}};
    if (bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        throw std::runtime_error("cannot send from " + std::to_string(from));
    }
    const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    for (int sent = 0; sent < datagrams; ++sent) {
        // Half of them begin as a request for a connection does.
        const std::string bytes = (sent % 2 ? "\x8f\xff\1\1\x82\xff" : "") + forger.brokenClientMessage();
        sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    close(socket);
}

TEST_F(Rooms, AHundredThousandBrokenAndForgedPacketsDisturbNoOtherRoom) {
    RoomBot speaker = bot(), listener = bot();
    speaker.request({CreateRoom{"quiet", "another lobby"}});
    listener.request(JoinRoom{"quiet"});

    Forger forger(1);
    // A fresh connection for each batch, which stays within what one client is allowed: all of it is read.
    for (int batch = 0; batch < 100; ++batch) {
        RoomBot vandal = bot();
        vandal.request(roomOf("", 6));
        for (int packet = 0; packet < 900; ++packet) vandal.sendBytes(forger.brokenClientMessage());
        for (int packet = 0; packet < 100; ++packet) vandal.send(forger.roomMessage());
        sendNoise(server.port(), 100, forger, batch);
        vandal.send(roomOf("last word " + std::to_string(batch), 1));
        while (!vandal.take<RoomJoined>().name.starts_with("last word")) {
        }

        speaker.send(RemoteCall{NO_PLAYER, {1, 1}, "count", {batch}});
        const auto heard = listener.take<Relayed<RemoteCall>>();
        ASSERT_EQ(heard.sender, 1);
        ASSERT_THAT(heard.content.arguments, ElementsAre(Argument(batch)));
    }
    EXPECT_TRUE(server.running());
}

TEST_F(Rooms, AFloodEndsItsSendersConnectionAndCostsLittleMemory) {
    RoomBot bystander = bot(), flooder = bot();
    bystander.request(roomOf("den", 6));
    flooder.request(JoinRoom{"den"});
    const std::size_t before = server.residentBytes();

    const std::vector<int> ballast(MAX_NUMBERS, LARGEST_WIRE_INTEGER);
    const double deadline = steadySeconds() + 60;
    while (flooder.connected() && steadySeconds() < deadline) {
        for (int call = 0; call < 50; ++call) {
            flooder.send(RemoteCall{NO_PLAYER, {2, 1}, "flood", {ballast, ballast, ballast, ballast}});
        }
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(flooder.connected());
    EXPECT_EQ(bystander.take<PlayerLeft>().player, 2);
    EXPECT_LT(server.residentBytes(), before + (64 << 20));
}

TEST_F(Rooms, APlayerWhoStopsAnsweringIsGivenUp) {
    RoomBot patient = bot();
    patient.request(roomOf("den", 6));

    const std::unique_ptr<Endpoint> frozen = Endpoint::open(1);
    const int peer = frozen->connect({"127.0.0.1", server.port()}).value();
    while (frozen->exchange().empty()) frozen->wait(5ms);
    for (const ClientMessage& message : {ClientMessage(Hello{.gameVersion = "test"}), ClientMessage(JoinRoom{"den"})}) {
        frozen->send(peer, encode(message).value());
    }
    frozen->flush();
    EXPECT_EQ(patient.take<PlayerEntered>().player, 2);
    EXPECT_EQ(patient.take<PlayerLeft>().player, 2);
}

}  // namespace

}  // namespace qm
