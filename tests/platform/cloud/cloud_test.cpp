/*
 * Drives the game's cloud client against a test backend and checks in which order answers arrive,
 * what a logout keeps and drops, and which servers are trusted. Calls only queue work: callbacks
 * note their outcome in a shared list, which stays empty until `settle` has let the game run. The
 * last test needs no server and checks how a password is kept on disk.
 */
#include "platform/cloud/cloud.h"

#include <gmock/gmock.h>

#include "platform/cloud/credential_store.h"
#include "platform/core/files.h"
#include "platform/http/http.h"
#include "support/account_client.h"
#include "support/account_visit.h"
#include "support/sandbox.h"

namespace qm {
namespace {

using testing::ElementsAre;

// Each test makes its `Sandbox` as a local variable, so the game is gone before the server and the
// list that the callbacks write to.
class CloudClient : public testing::Test {
protected:
    // A success is noted as the bare name, a failure with its reason, such as `login 90001`. The
    // name is copied into the callbacks, which run after this method has returned.
    CloudCallbacks noting(const std::string& name) {
        return {
            [=, this](const std::string&) { outcomes.push_back(name); },
            [=, this](int, int reason, const std::string&) { outcomes.push_back(fmt::format("{} {}", name, reason)); }};
    }

    TestBackend server;
    std::vector<std::string> outcomes;
};

TEST_F(CloudClient, AnswersLaterInOrderAndAcrossAReauthentication) {
    Sandbox game({.network = server.network()});
    // Nobody is logged in yet, so this fails with 40304. The push token is also given too early,
    // but it is kept and answered last, after both logins.
    cloud().readStatistics(noting("too early"));
    cloud().registerPushToken("Android", "abc", noting("push"));
    cloud().authenticateAnonymous(noting("first"));
    cloud().createEntity("levels", R"({"stars": 2})", noting("create"));
    cloud().authenticateAnonymous(noting("second"));
    std::string entities;
    cloud().readEntities("levels", {[&](const std::string& reply) { entities = reply; }});
    EXPECT_TRUE(outcomes.empty());

    settle(game);
    EXPECT_THAT(outcomes, ElementsAre("too early 40304", "first", "create", "second", "push"));
    EXPECT_THAT(entities, testing::HasSubstr(R"({"stars":2})"));
}

TEST_F(CloudClient, ALogoutStillSendsTheSavesButDropsTheirReplies) {
    Sandbox game({.network = server.network()});
    cloud().authenticateEmail("rex@example.com", "sausages", true, noting("login"));
    // The login must be answered before the logout below, which drops the replies still on their
    // way.
    settle(game);
    cloud().incrementStatistics(R"({"bones": 1})", noting("one"));
    cloud().incrementStatistics(R"({"bones": 2})", noting("two"));
    cloud().authenticateAnonymous(noting("stale login"));
    cloud().logout();
    settle(game);

    EXPECT_THAT(outcomes, ElementsAre("login"));
    EXPECT_FALSE(cloud().isAuthenticated());
    EXPECT_EQ(cloud().storedProfileId(), "");
    // A separate client reads the total from the server. 1 and 2 make 3, so both increments
    // arrived although neither reply was passed on.
    EXPECT_EQ(AccountClient(server).signIn("rex@example.com", "sausages").data("readStatistics")["statistics"]["bones"],
              3);
}

TEST_F(CloudClient, TrustsNoOtherCertificateAndNoOtherScheme) {
    const TestBackend stranger;
    NetworkOptions network = server.network();
    // Only the certificate file is swapped. The address still leads to the running server, so the
    // login fails for its certificate.
    network.caFile = stranger.network().caFile;
    Sandbox game({.network = network});
    cloud().authenticateAnonymous(noting("login"));
    // Asks for a local file by its path, so that only the scheme stands in the way.
    const auto local = http().download("file://" + network.caFile.string());
    settle(game);
    EXPECT_THAT(outcomes, ElementsAre("login 90001"));
    EXPECT_TRUE(local->done && !local->error.empty() && local->body.empty());
}

TEST(CredentialStore, WithoutAKeyringThePasswordIsSealedForItsOwner) {
    // Asking for the keyring on a bus that does not exist is the desktop where none answers.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    const TemporaryFolder folder;
    const auto stored = [&] {
        std::string found;
        // Opens a new store for each reading, so the password has to come from the folder and not
        // from memory. `found` stays empty when there is nothing to give.
        CredentialStore(folder.path(), false).read([&](const std::string& password) { found = password; });
        return found;
    };
    CredentialStore(folder.path(), true).write("sausages");
    EXPECT_EQ(stored(), "sausages");
    for (const auto& file : listFiles(folder.path())) {
        using enum std::filesystem::perms;
        EXPECT_EQ(status(file).permissions(), owner_read | owner_write);
        EXPECT_EQ(readFile(file)->find("sausages"), std::string::npos);
    }

    std::string sealed = readFile(folder.path() / "account.sealed").value();
    // Flips one bit and leaves the length as it was. The store must notice this and give no
    // password, not a garbled one.
    sealed.back() ^= 1;
    ASSERT_TRUE(writeFile(folder.path() / "account.sealed", sealed));
    EXPECT_EQ(stored(), "");

    CredentialStore(folder.path(), false).write("biscuits");
    // Erased through another store than the one that wrote it, opened with the other flag.
    CredentialStore(folder.path(), true).erase();
    EXPECT_EQ(stored(), "");
}

}  // namespace
}  // namespace qm
