// The password reset as a player meets it: a real link from the outbox, in a real browser, at a phone's size and a
// desktop's, in the player's language.
#include <cstdio>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/cloud/wire/protocol.h"
#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "support/account_client.h"

namespace qm {
namespace {

using namespace cloudwire;
using testing::ElementsAre;
using testing::IsEmpty;

/// What the browser saw, from the script beside this file.
Json visit(const std::string& link, const std::string& name, const char* size, const std::string& password = "") {
    // The single quotes carry characters such as the & and ! of "dango&mochi!" through the shell
    // unchanged, and keep an empty password as an argument of its own. A quoted value must
    // therefore contain no single quote, and name and size, which are unquoted, must be single
    // plain words.
    const std::string command = fmt::format(
        "/usr/bin/python3 '{}/tests/server/accounts/reset_in_browser.py' '{}' '{}' {} {} '{}'", QUILLMOSS_SOURCE, link,
        (programFolder().parent_path() / "screenshots/reset").string(), name, size, password);
    // The deleter closes the pipe on the throwing path too.
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    std::string said;
    // Each read takes at most 4095 characters, so a longer line arrives in parts and is joined
    // here before parsing.
    for (char part[4096]; output && std::fgets(part, sizeof part, output.get());) said += part;
    Json seen = parseJson(said);
    if (!seen.is_object()) throw std::runtime_error("the browser script said: " + said);
    return seen;
}

/// The baked texts of one language, as the server reads them.
Json textsOf(const std::string& folder) {
    // Both members must exist in each entry reached, since [] on a const Json does not check for a
    // missing key.
    for (const Json& language : parseJson(readAsset(assetPath("text/web.json")))) {
        if (language["folder"] == folder) return language["texts"];
    }
    throw std::runtime_error("no texts for " + folder);
}

// The page is taken by value so that [] works on a mutable Json, where a missing key reads as
// null; on a const one it would be undefined.
void expectWholeAndStyled(Json page, const char* size) {
    EXPECT_TRUE(page["styled"]) << size;
    EXPECT_TRUE(page["font"]) << size;
    EXPECT_TRUE(page["pictured"]) << size;
    EXPECT_TRUE(page["fits"]) << size << ": something is clipped or wider than the screen";
}

// Each round asks for one link and opens it twice: at phone size without a new password, to see
// the form and its error notes, then at desktop size with one, to finish the reset. The first
// visit must therefore leave the link usable. The variable password holds what the account accepts
// at that moment: sausages, then biscuits, then dango&mochi!.
TEST(ResetPage, WorksInARealBrowserInThePlayersLanguage) {
    const TestBackend server;
    AccountClient rex(server);
    rex.signIn("rex@example.com", "sausages");
    std::string password = "sausages";

    // The folder picks the expected texts, is sent as the request's language and names the visit;
    // the tag is what the page must declare as its lang.
    for (const auto& [folder, tag, newPassword] : {std::tuple{"en", "en", "biscuits"}, {"ja", "ja", "dango&mochi!"}}) {
        SCOPED_TRACE(folder);
        Json texts = textsOf(folder);  // not const: a missing member reads as null, and fails the comparison
        AccountClient(server).call("resetPassword", {{"email", "rex@example.com"}, {"language", folder}});
        // Read only after this round's request, so that it is the new link and not the previous
        // round's.
        const std::string link = server.lastResetLink();

        Json phone = visit(link, folder, "phone");
        EXPECT_EQ(phone["form"]["lang"], tag);
        EXPECT_EQ(phone["form"]["heading"], texts["web reset heading"]);
        EXPECT_THAT(phone["form"]["labels"], ElementsAre(texts["web reset new password"], texts["Confirm password"]));
        EXPECT_EQ(phone["form"]["notes"]["password-note"], texts["password hint"]);
        EXPECT_THAT(phone["form"]["button"], ElementsAre(texts["web reset button"]));
        EXPECT_EQ(phone["mismatch"]["notes"]["confirmation-note"], texts["passwords do not match"]);
        // ElementsAre matches the whole list, so the check also fails if the password field is
        // marked invalid along with the confirmation.
        EXPECT_THAT(phone["mismatch"]["invalid"], ElementsAre("confirmation"));
        EXPECT_EQ(phone["short"]["notes"]["password-note"], texts["password should be at least 6 characters long"]);
        EXPECT_THAT(phone["short"]["invalid"], ElementsAre("password"));
        for (const char* step : {"form", "mismatch", "short"}) expectWholeAndStyled(phone[step], "phone");
        EXPECT_THAT(phone["console"], IsEmpty());
        // Signing in with the current password shows that it still holds after the phone visit.
        EXPECT_EQ(AccountClient(server).refusal("mergeEmail", {{"email", "rex@example.com"}, {"password", password}}),
                  0)
            << "a mismatch must change nothing";

        Json desktop = visit(link, folder, "desktop", newPassword);
        expectWholeAndStyled(desktop["form"], "desktop");
        EXPECT_THAT(desktop["done"]["paragraphs"], ElementsAre(texts["web reset done"]));
        EXPECT_THAT(desktop["console"], IsEmpty());

        // Built before password is reassigned, so it still holds the replaced one: in the second
        // round, biscuits must be refused and dango&mochi! accepted.
        const Json oldOne = {{"email", "rex@example.com"}, {"password", password}};
        EXPECT_EQ(AccountClient(server).refusal("mergeEmail", oldOne), reason::WRONG_PASSWORD);
        password = newPassword;
        EXPECT_EQ(AccountClient(server).refusal("mergeEmail", {{"email", "rex@example.com"}, {"password", password}}),
                  0);

        for (const auto& [path, headers] : desktop["headers"].items()) {
            SCOPED_TRACE(path);
            // The default "" makes a missing header fail the comparison, with the path in the
            // trace, instead of throwing.
            EXPECT_EQ(headers.value("Cache-Control", ""), "no-store");
            EXPECT_EQ(headers.value("Referrer-Policy", ""), "no-referrer");
            EXPECT_EQ(headers.value("X-Content-Type-Options", ""), "nosniff");
            // Framing needs a directive of its own, because frame-ancestors does not fall back to
            // default-src.
            EXPECT_THAT(headers.value("Content-Security-Policy", ""), testing::HasSubstr("frame-ancestors 'none'"));
            EXPECT_THAT(headers.value("Content-Security-Policy", ""), testing::StartsWith("default-src 'none'"));
        }
    }
}

}  // namespace
}  // namespace qm
