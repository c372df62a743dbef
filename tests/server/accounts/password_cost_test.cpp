/*
 * Checks that a password hash carries its own cost, so hashes made at different costs work side by
 * side. The first two tests call the hashing functions directly and read the cost from the hash's
 * prefix; the last signs in through two servers that share one database but are started with
 * different cost arguments.
 */
#include <gmock/gmock.h>

#include "platform/cloud/wire/protocol.h"
#include "server/accounts/hashing.h"
#include "server/server_options.h"
#include "support/account_client.h"

namespace qm {
namespace {

using namespace cloudwire;
using testing::StartsWith;

Json credentials(const std::string& password) {
    return {{"email", "rex@example.com"}, {"password", password}};
}

TEST(PasswordCost, TheDefaultIsTheInteractiveCostAndEachHashKeepsItsOwn) {
    EXPECT_EQ(ServerOptions().passwordCost, PasswordCost());
    EXPECT_EQ(SHIPPED_PASSWORDS, (std::vector<std::string>{"--password-memory", "64", "--password-passes", "2"}));
    // Memory is set in MiB but written into the hash in KiB: {8, 3} gives m=8192 (8 * 1024) and
    // t=3, and the default's 65536 is the 64 of the shipped arguments.
    const struct {
        PasswordCost cost;
        const char* form;
    } cases[] = {
        {PasswordCost(), "$argon2id$v=19$m=65536,t=2,p=1$"},
        {{1, 1}, "$argon2id$v=19$m=1024,t=1,p=1$"},
        {{8, 3}, "$argon2id$v=19$m=8192,t=3,p=1$"},
    };
    for (const auto& [cost, form] : cases) {
        const std::string hash = hashPassword("sausages", cost);
        EXPECT_THAT(hash, StartsWith(form));
        EXPECT_TRUE(passwordMatches(hash, "sausages")) << form;
        EXPECT_FALSE(passwordMatches(hash, "sausage")) << form;
    }
}

TEST(PasswordCost, TheDecoyIsMadeOnceForEachCostAndMatchesNoPassword) {
    const std::string& decoy = decoyHash({1, 1});
    // Comparing addresses, not text, shows that the second call returns the stored hash rather
    // than an equal new one.
    EXPECT_EQ(&decoyHash({1, 1}), &decoy);
    EXPECT_THAT(decoy, StartsWith("$argon2id$v=19$m=1024,t=1,p=1$"));
    EXPECT_THAT(decoyHash({2, 1}), StartsWith("$argon2id$v=19$m=2048,t=1,p=1$"));
    EXPECT_FALSE(passwordMatches(decoy, ""));
}

TEST(PasswordCost, PasswordsStoredAtOneCostSignInAfterTheSettingChanges) {
    const TestDatabase database;
    {
        // The block ends this server before the next one opens the same database, leaving only the
        // stored hash to carry the old cost.
        const TestBackend cheap(database, CHEAP_PASSWORDS);
        Json arguments = credentials("sausages");
        arguments["forceCreate"] = true;
        ASSERT_EQ(AccountClient(cheap).refusal("authenticateEmail", arguments), 0);
    }
    const TestBackend shipped(database, SHIPPED_PASSWORDS);
    AccountClient rex(shipped);
    EXPECT_EQ(rex.refusal("authenticateEmail", credentials("biscuits")), reason::WRONG_PASSWORD);
    EXPECT_EQ(rex.refusal("authenticateEmail", credentials("sausages")), 0);
}

}  // namespace
}  // namespace qm
