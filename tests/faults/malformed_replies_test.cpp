/*
 * Gives a running game one broken server reply after another through a proxy, and checks that the
 * player's gold stays as it was. The helpers put a fragment inside the envelope of a successful
 * reply, so that the damage lies in the data and not around it. Each reply is tried during an
 * account merge and the end of a time challenge. Last, the proxy's handler is cleared and the same
 * game must still be able to sign in.
 */
#include <gtest/gtest.h>

#include "backend/brain_cloud_connect.h"
#include "backend/cloud_prefs_manager.h"
#include "state/prefs_keys_main.h"
#include "support/account_visit.h"
#include "support/meddling_proxy.h"

namespace qm {
namespace {

// The data is pasted in unquoted and unchecked: "7" becomes {"status": 200, "data": 7}.
std::string succeeding(const std::string& data) {
    return R"({"status": 200, "data": )" + data + "}";
}

/// Every member that the game looks for, each holding this.
std::string allMembers(const std::string& value) {
    // The value is raw JSON as well, so a string must bring its own quotes.
    std::vector<std::string> members;
    for (const char* name : {"entities", "statistics", "attributes", "fileDetails", "server_time", "entityId",
                             "sessionId", "character0_mass", "ABtest_IDS_android"}) {
        members.push_back(fmt::format(R"("{}": {})", name, value));
    }
    return succeeding(fmt::format("{{{}}}", fmt::join(members, ",")));
}

// Doubled braces come out of fmt as single ones; only the type and the data are filled in.
std::string entity(const char* type, const std::string& data) {
    return succeeding(
        fmt::format(R"({{"entities": [{{"entityId": 5, "entityType": "{}", "data": {}}}]}})", type, data));
}

TEST(MalformedReplies, DoNoHarmToTheGameOrItsProgress) {
    const TestBackend server;
    MeddlingProxy proxy(server);
    Playthrough game = Playthrough::atMenu({.network = proxy.network()});
    PrefsKeysMain::setGold(321);

    // From text that is no JSON, through broken envelopes, to sound JSON with wrong types, deep
    // nesting or numbers too large for an int.
    const std::string replies[] = {
        "",
        "\xff\xfe<html>",
        "[]",
        R"({"status": 200)",
        R"({"status": "200", "reason_code": []})",
        R"({"status": 200})",
        succeeding("null"),
        succeeding("7"),
        succeeding(std::string(100'000, '[') + std::string(100'000, ']')),
        allMembers("-1e300"),
        allMembers("9223372036854775807"),
        allMembers(R"("text")"),
        allMembers("[1, null, [], {}]"),
        allMembers(R"({"value": {"launch_cnt": []}, "firstVersion": {}})"),
        entity("levels", R"({"levelsList": [3, {"levelType": 9, "levelNumber": 1e99}]})"),
        entity("stuff", R"({"stuffList": [{"type": "Hat", "number": -5}, "hat"]})"),
        entity("playerKeys", R"({"gold": 99999999999, "gems": []})"),
        entity("multipleABTests", R"({"multipleABTests": [{"id": {}, "isActive": true}, 4]})"),
    };
    // The number 1 padded with zeros to 32 digits.
    const std::string session = succeeding(fmt::format(R"({{"sessionId": "{:032}"}})", 1));
    for (const std::string& reply : replies) {
        // First with every reply spoilt, then with the sign-in let through, to reach what follows it.
        for (const bool signsIn : {false, true}) {
            proxy.meddle([&, signsIn](const std::string& operation, const auto&, const auto&) {
                return signsIn && operation.ends_with("Email") ? session : reply;
            });
            BrainCloudConnect::Instance()->TryMergeAccount("rex@example.com", "sausages");
            settle(game);
            CloudPrefsManager::Instance()->timeChallengeEnd();
            settle(game);
            // Shortened, as the nested reply alone is over 200,000 characters long.
            ASSERT_EQ(PrefsKeysMain::getGold(), 321) << reply.substr(0, 200);
        }
    }

    proxy.meddle({});
    BrainCloudConnect::Instance()->TryAuthenticate();
    settle(game);
    EXPECT_TRUE(BrainCloudConnect::hasEmailSession());
}

}  // namespace
}  // namespace qm
