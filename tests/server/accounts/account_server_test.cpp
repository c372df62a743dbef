
/*
 * Tests the account server over real requests, from signing in and keeping sessions to stored
 * data, served files and password resets by mail. Each test has its own server and two clients
 * with separate sessions, so one can act as the owner and the other as a stranger or a second
 * device. Refusals are compared by reason code, with 0 for an accepted call. Expiry is tested by
 * shifting the server's clock instead of waiting, and settings are changed by writing files into
 * its data folder while it runs.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/cloud/wire/protocol.h"
#include "platform/cloud/wire/secrets.h"
#include "platform/core/files.h"
#include "server/accounts/web_texts.h"
#include "support/account_client.h"
#include "support/loopback_socket.h"

namespace qm {
namespace {

using namespace cloudwire;
using testing::HasSubstr;
using testing::Not;

Json credentials(const std::string& email, const std::string& password) {
    return {{"email", email}, {"password", password}};
}

class Accounts : public testing::Test {
protected:
    // ASSERT_TRUE returns from the enclosing function, which therefore has to return void. A
    // failure leaves this helper but not the test that called it.
    void writeServerFile(const char* name, std::string_view text) {
        ASSERT_TRUE(writeFile(server.dataFolder() / name, text));
    }

    // Declared before the clients, which are built from it, and so destroyed after them.
    TestBackend server;
    AccountClient rex{server};
    AccountClient other{server};
};

TEST_F(Accounts, AnAnonymousPlayerNeedsBothIdsAndLosesThemOnRegistering) {
    // An empty profileId goes with the first login. The server's answer supplies the real one, and
    // from then on both ids are needed.
    Json ids = {{"anonymousId", randomToken()}, {"profileId", ""}};
    ids["profileId"] = rex.data("authenticateAnonymous", ids)["profileId"];
    rex.data("updateAttributes", {{"attributes", {{"coat", "brown"}}}});

    other.data("authenticateAnonymous", ids);
    EXPECT_EQ(other.data("readAttributes")["attributes"]["coat"], "brown");
    for (const char* wrong : {"anonymousId", "profileId"}) {
        Json guess = ids;
        // One id at a time is replaced while the other stays right, which shows that neither is
        // enough alone.
        guess[wrong] = randomToken();
        EXPECT_EQ(other.call("authenticateAnonymous", guess)["status"], status::IDENTITY) << wrong;
    }

    // The address is registered as Rex@ and found as rex@, so its case must not matter. From here
    // on the anonymous ids lead nowhere.
    rex.data("attachEmail", credentials("Rex@example.com", "sausages"));
    EXPECT_EQ(other.refusal("authenticateAnonymous", ids), reason::UNKNOWN_IDENTITY);
    AccountClient newcomer(server);
    newcomer.data("mergeEmail", credentials("rex@example.com", "sausages"));
    EXPECT_EQ(newcomer.data("readAttributes")["attributes"]["coat"], "brown");

    if (TestDatabase::onPostgres()) return;  // the accounts are not in the data folder
    std::string stored;
    for (const auto& file : listFiles(server.dataFolder())) stored += readFile(file).value();
    // Finding the hash marker first proves that the password's record is among the files read.
    // Without it, the searches for plain secrets could pass on empty text.
    EXPECT_NE(stored.find("$argon2id$"), stored.npos);
    for (const std::string& secret :
         {textOf(ids["anonymousId"]), textOf(ids["profileId"]), rex.token, std::string("sausages")}) {
        EXPECT_EQ(stored.find(secret), stored.npos);
    }
}

TEST_F(Accounts, EachFailureHasItsReason) {
    rex.signIn("rex@example.com", "sausages");
    // Has to come before the other client signs in, as it expects the answer given without a
    // session.
    EXPECT_EQ(other.refusal("readStatistics"), reason::NO_SESSION);
    other.authenticate();
    // An address of the wrong form is reported as malformed and not as unknown, which includes one
    // with a line break, since a line break would begin a new header in a mail. The last row
    // expects 0, so registering a push token is accepted.
    const std::tuple<const char*, Json, int> cases[] = {
        {"mergeEmail", credentials("rex@example.com", "biscuits"), reason::WRONG_PASSWORD},
        {"mergeEmail", credentials("nobody@example.com", "sausages"), reason::UNKNOWN_IDENTITY},
        {"mergeEmail", credentials("x' OR '1'='1@example.com", "sausages"), reason::MALFORMED},
        {"attachEmail", credentials("rex@example.com", "sausages"), reason::EMAIL_TAKEN},
        {"attachEmail", credentials("new@example.com", "short"), reason::MALFORMED},
        {"resetPassword", {{"email", "nobody@example.com"}}, reason::UNKNOWN_EMAIL},
        {"resetPassword", {{"email", "rex@example.com\r\nBcc: thief"}}, reason::MALFORMED},
        {"registerPushToken", {{"platform", "Android"}, {"token", "abc"}}, 0},
    };
    for (const auto& [operation, arguments, expected] : cases) {
        EXPECT_EQ(other.refusal(operation, arguments), expected) << operation << ' ' << arguments;
    }
}

TEST_F(Accounts, SessionsEndByLogoutByAgeAndByNewerOnes) {
    Json ids = {{"anonymousId", randomToken()}, {"profileId", ""}};
    ids["profileId"] = rex.data("authenticateAnonymous", ids)["profileId"];
    // Together with the first login this makes ten sessions for one account, and all ten may live.
    // The eleventh pushes out the oldest, which is the first client's.
    for (int login = 0; login < 9; ++login) other.data("authenticateAnonymous", ids);
    EXPECT_EQ(rex.refusal("readStatistics"), 0);
    other.data("authenticateAnonymous", ids);
    EXPECT_EQ(rex.refusal("readStatistics"), reason::DISPLACED);

    other.data("logout");
    EXPECT_EQ(other.refusal("readStatistics"), reason::NO_SESSION);

    rex.authenticate();
    // One second more than a day, counted from the fresh session just opened. Reads and writes
    // then report the same reason.
    server.shiftClock(24 * 3600 + 1);
    EXPECT_EQ(rex.refusal("readProperties"), reason::SESSION_EXPIRED);
    EXPECT_EQ(rex.refusal("createEntity", {{"entityType", "levels"}, {"data", Json::object()}}),
              reason::SESSION_EXPIRED);
}

TEST_F(Accounts, GuessingIsStoppedForAMinute) {
    rex.signIn("rex@example.com", "sausages");
    int guesses = 0;
    // The bound of 40 ends the loop even if no limit ever applied. Ten guesses are answered as
    // wrong, and the eleventh gets another reason, which stops the loop without being counted.
    while (guesses < 40 &&
           other.refusal("mergeEmail", credentials("rex@example.com", "biscuits")) == reason::WRONG_PASSWORD) {
        ++guesses;
    }
    EXPECT_EQ(guesses, 10);
    // During the block even the right password is refused, so the answer does not tell whether it
    // was right.
    EXPECT_EQ(other.refusal("mergeEmail", credentials("rex@example.com", "sausages")), reason::TOO_MANY_ATTEMPTS);
    server.shiftClock(61);
    EXPECT_EQ(other.refusal("mergeEmail", credentials("rex@example.com", "sausages")), 0);
}

TEST_F(Accounts, AddressesCannotBeTriedWithoutEnd) {
    rex.signIn("rex@example.com", "sausages");
    other.authenticate();
    for (int pair = 0; pair < 30; ++pair) {
        ASSERT_EQ(other.refusal("mergeEmail", credentials("bo@example.com", "sausages")), reason::UNKNOWN_IDENTITY);
        ASSERT_EQ(other.refusal("attachEmail", credentials("rex@example.com", "sausages")), reason::EMAIL_TAKEN);
    }
    // After 30 pairs, which are 60 answers, an address not asked about before is refused as well.
    // The limit therefore cannot be a count kept for each address tried.
    EXPECT_EQ(other.refusal("mergeEmail", credentials("cy@example.com", "sausages")), reason::TOO_MANY_ATTEMPTS);
}

TEST_F(Accounts, AnEntityIsOnlyItsOwnersAndARefusedWriteChangesNothing) {
    const Json made = rex.authenticate().data("createEntity", {{"entityType", "playerKeys"}, {"data", {{"gold", 5}}}});
    Json update = {
        {"entityId", made["entityId"]}, {"entityType", "playerKeys"}, {"version", -1}, {"data", {{"gold", 0}}}};
    // Reads from the server every time, so it shows what is stored and not what an update sent.
    const auto gold = [&] {
        return rex.data("readEntities", {{"entityType", "playerKeys"}})["entities"][0]["data"]["gold"];
    };

    // A stranger gets the answer that fits an entity which does not exist, and so learns nothing
    // about the owner's data.
    EXPECT_EQ(other.authenticate().refusal("updateEntity", update), reason::NO_SUCH_ENTITY);
    EXPECT_EQ(other.data("readEntities", {{"entityType", "playerKeys"}})["entities"], Json::array());
    // A new entity has version 1. An update naming 7 is stale and must leave the gold at 5, while
    // one naming 1 is accepted and makes it version 2.
    update["version"] = 7;
    EXPECT_EQ(rex.refusal("updateEntity", update), reason::STALE_VERSION);
    EXPECT_EQ(gold(), 5);
    update["version"] = 1;
    EXPECT_EQ(rex.data("updateEntity", update)["version"], 2);
    EXPECT_EQ(gold(), 0);
}

TEST_F(Accounts, AnIncrementThatIsSentAgainCountsOnce) {
    rex.authenticate();
    const Json increment = {{"statistics", {{"launches", 3}, {"seconds", -0.25}}}};
    // The repeated number 1 is taken as the same packet sent again, so two of the three calls
    // count: 2 * 3 = 6 and 2 * -0.25 = -0.5.
    for (const char* packet : {"X-Packet: 1", "X-Packet: 1", "X-Packet: 2"})
        rex.call("incrementStatistics", increment, {packet});
    EXPECT_EQ(writeJson(rex.data("readStatistics")["statistics"]), R"({"launches":6,"seconds":-0.5})");
}

TEST_F(Accounts, TheOperatorsChangesNeedNoRestartAndABrokenFileKeepsTheLastValues) {
    EXPECT_EQ(rex.authenticate().data("readProperties")["DAILY_BONUS_ENABLED"]["value"], "1");
    // Values reach the game as text whatever their type in the file: 2.5 becomes "2.5" and true
    // becomes "1".
    writeServerFile("properties.json", R"({"speed": 2.5, "open": true})");
    const Json properties = rex.data("readProperties");
    EXPECT_EQ(properties["speed"]["value"], "2.5");
    EXPECT_EQ(properties["open"]["value"], "1");
    // The text breaks off and is not valid JSON, so the whole earlier set has to stay in force.
    writeServerFile("properties.json", R"({"speed": )");
    EXPECT_EQ(rex.data("readProperties"), properties);

    server.putFile("hello.txt", "abc");
    const Json file = rex.data("listFiles")["fileDetails"][0];
    EXPECT_EQ(file["absoluteUrl"], server.url("/files/hello.txt"));
    EXPECT_EQ(file["md5Hash"], "900150983cd24fb0d6963f7d28e17f72");
    // This client never signed in, so downloading a file needs no session, unlike reading the
    // list.
    EXPECT_EQ(other.request("/files/hello.txt").body, "abc");
}

TEST_F(Accounts, NothingOutsideTheFileFolderIsServed) {
    // The link lies inside the served folder but points to a file outside it, so checking the
    // requested name alone would not be enough.
    create_symlink(server.dataFolder() / "key.pem", server.dataFolder() / "files/link.pem");
    server.putFile(".hidden", "secret");
    for (const std::string name :
         {"../key.pem", "..%2Fkey.pem", "%2e%2e/key.pem", "x/../../key.pem", "link.pem", ".hidden", "", ".."}) {
        EXPECT_EQ(rex.request("/files/" + name).status, 404) << name;
    }
    // Joining an absolute path to a folder with std::filesystem replaces the folder, so this form
    // needs a case of its own.
    EXPECT_EQ(rex.request("/files/" + (server.dataFolder() / "key.pem").string()).status, 404);
    // The link and the hidden file are left out of the listing too, not only refused on request.
    EXPECT_EQ(rex.authenticate().data("listFiles")["fileDetails"], Json::array());
}

TEST_F(Accounts, AResetLinkExpiresAndEndsTheOldSessions) {
    rex.signIn("rex@example.com", "sausages");
    // The request names a foreign host, which must not turn up in the mailed link. The returned
    // text begins with "token=", so it can be sent as the start of the form.
    const auto askForToken = [&] {
        other.call("resetPassword", {{"email", "rex@example.com"}}, {"Host: thief.example"});
        EXPECT_THAT(server.lastResetLink(), Not(HasSubstr("thief")));
        return server.lastResetLink().substr(server.lastResetLink().find("token="));
    };
    const std::string late = askForToken();
    server.shiftClock(3601);
    // No confirmation is sent here, yet the answer is 404 and not 400: an expired token is refused
    // before the passwords are looked at.
    EXPECT_EQ(other.request("/reset", late + "&password=biscuits").status, 404);

    const std::string token = askForToken();
    // The page names what is wrong as the game would, which counts letters, not bytes, before it looks at them.
    const WebTexts::Language& english = WebTexts::shipped().choose("en", "");
    const std::string tooShort = english.text("password should be at least 6 characters long");
    const std::string mismatch = english.text("passwords do not match");
    // In the second row the two escaped bytes are one letter, which makes 5 letters in 6 bytes and
    // so too short. A confirmation left out counts as a mismatch.
    const struct {
        const char* fields;
        std::string problem;
    } wrong[] = {
        {"&password=tiny&confirmation=tiny", tooShort},
        {"&password=p%C3%A4ssw&confirmation=p%C3%A4ssw", tooShort},
        {"&password=biscuits&confirmation=biscuit", mismatch},
        {"&password=biscuits", mismatch},
        {"&password=bis%20cuits&confirmation=bis%20cuits", english.text("password format invalid")},
    };
    for (const auto& [fields, problem] : wrong) {
        const HttpResponse page = other.request("/reset", token + fields);
        EXPECT_EQ(page.status, 400) << fields;
        EXPECT_THAT(page.body, HasSubstr(problem)) << fields;
    }
    // The refused forms neither ended the old session nor used up the token, which is why the next
    // request can still succeed.
    EXPECT_EQ(rex.refusal("readStatistics"), 0);
    EXPECT_EQ(other.request("/reset", token + "&password=bis%26cuits&confirmation=bis%26cuits").status, 200);
    EXPECT_EQ(rex.refusal("readStatistics"), reason::NO_SESSION);
    // The form's %26 has to arrive as an ampersand inside the password and not as a separator
    // between fields.
    EXPECT_EQ(rex.refusal("mergeEmail", credentials("rex@example.com", "bis&cuits")), 0);
}

TEST_F(Accounts, TheResetMailAndPageSpeakTheGamesLanguageElseTheBrowsers) {
    struct Case {
        const char* game;  // null for an older game, which names none
        const char* browser;
        const char* page;  // the page's language
        const char* mailSubject;
    };
    // The mail is requested without a browser header, so where the game names no language its
    // subject stays English even if the page does not. In the third row xx is not offered, de-AT
    // falls back to de, and q=0 rules fr out. The last row shows that es_mx is matched to es-MX
    // despite case and underscore.
    const Case cases[] = {
        {"ja", "fr", "ja", "=?UTF-8?B?"},
        {nullptr, "pt-BR,pt;q=0.9,en;q=0.8", "pt-BR", "Subject: A new password for Quillmoss"},
        {nullptr, "xx, de-AT;q=0.5, fr;q=0", "de", "Subject: A new password"},
        {"klingon", "fr;q=0, *", "en", "Subject: A new password"},
        {"es_mx", "", "es-MX", "=?UTF-8?B?"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.browser);
        // An account takes only a few reset mails at a time.
        const std::string email = fmt::format("rex{}@example.com", &test - cases);
        AccountClient(server).signIn(email, "sausages");
        Json arguments = {{"email", email}};
        if (test.game) arguments["language"] = test.game;
        ASSERT_EQ(other.refusal("resetPassword", arguments), 0);
        const std::string link = server.lastResetLink();
        const std::vector<std::filesystem::path> mails = listFiles(server.dataFolder() / "outbox", ".eml");
        EXPECT_THAT(readFile(mails.back()).value(), HasSubstr(test.mailSubject));

        const std::string token = link.substr(link.find("token="));
        const HttpResponse page =
            other.request("/reset?" + token, {}, {fmt::format("Accept-Language: {}", test.browser)});
        EXPECT_THAT(page.body, HasSubstr(fmt::format(R"(<html lang="{}">)", test.page)));
    }
    // A language that is not text is refused, unlike an unknown name such as klingon, which falls
    // back to the browser's choice.
    EXPECT_EQ(other.refusal("resetPassword", {{"email", "rex@example.com"}, {"language", Json::array()}}),
              reason::MALFORMED);
}

/// Takes one mail, and gives all that was said.
std::string receiveMail(const LoopbackSocket& listener) {
    const std::unique_ptr<FILE, int (*)(FILE*)> peer(fdopen(listener.accept(), "r"), fclose);
    const auto say = [&](const char* line) { dprintf(fileno(peer.get()), "%s\r\n", line); };
    std::string said;
    bool inMessage = false;
    say("220 ready");
    // The line is appended in the loop's step, which also runs after a continue, so the message
    // text is kept although it gets no reply. The loop ends when the sender closes the connection.
    for (char line[1000]; peer && std::fgets(line, sizeof line, peer.get()); said += line) {
        const std::string_view text = line;
        if (inMessage && text != ".\r\n") continue;
        // DATA opens the message and is answered with 354. Until the line with a single dot the
        // server expects silence, and that line turns the flag off and gets a 250.
        inMessage = text == "DATA\r\n";
        say(inMessage ? "354 go on" : "250 fine");
    }
    return said;
}

TEST_F(Accounts, MailGoesBySmtpWhenThatIsConfigured) {
    const LoopbackSocket listener;
    writeServerFile("settings.json", writeJson({{"smtpUrl", fmt::format("smtp://127.0.0.1:{}", listener.port())},
                                                {"publicUrl", "https://dogs.example"}}));
    rex.signIn("rex@example.com", "sausages");
    // The launch policy forces a thread of its own. A deferred call would run only at get(), after
    // the reset request that needs someone to answer its mail.
    auto mail = std::async(std::launch::async, receiveMail, std::cref(listener));
    EXPECT_EQ(rex.refusal("resetPassword", {{"email", "rex@example.com"}}), 0);
    EXPECT_THAT(mail.get(),
                testing::AllOf(HasSubstr("RCPT TO:<rex@example.com>"), HasSubstr("https://dogs.example/reset?token=")));
    EXPECT_FALSE(exists(server.dataFolder() / "outbox"));
}

}  // namespace
}  // namespace qm
