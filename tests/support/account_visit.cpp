/*
 * Drives the account popups of the main menu the way a player would, by clicks and typing, and
 * prepares an account on the server for them. An open function comes first, then a submit
 * function, which fills the form and hands over to takeAccountResult() to read and close the
 * result. That one ends with settle(), so the next step starts with no request pending.
 */
#include "support/account_visit.h"

#include "platform/cloud/cloud.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/widgets.h"
#include "support/account_client.h"

namespace qm {

void saveRichAccount(const TestBackend& server) {
    AccountClient rex(server);
    // signIn() returns once the session is stored, and both data() calls are sent with it.
    rex.signIn(REX_EMAIL, REX_PASSWORD).data("createEntity", {{"entityType", "playerKeys"}, {"data", {{"gold", 900}}}});
    rex.data("incrementStatistics", {{"statistics", {{"totalGoldCollected", 5000}}}});
}

Driver& settle(Driver& game) {
    return game.waitUntil("the backend's replies", [] { return cloud().idle(); });
}

void openRegistration(Driver& game) {
    game.click("MainButtons/SignIn").click("Register");
}

void openSignIn(Driver& game) {
    game.click("MainButtons/SignIn").click("HaveAccount").click("SignInQuestion/Accept");
}

void fillIn(Driver& game, std::string_view field, std::string_view text) {
    game.click(field);
    // The click has to come first, because it selects the field that is cleared here.
    widgets().selected().as<TextInput>()->setValue("");
    game.type(text);
}

std::string takeAccountResult(Driver& game) {
    std::string text = game.waitForWidget("ResultText", 5s).label("ResultText");
    // The text is read before this click, which closes the popup that shows it.
    game.click("AccountResult/Ok").waitUntil("the result to go", [&] { return !game.shows("AccountResult"); });
    settle(game);
    return text;
}

std::string submitRegistration(Driver& game, std::string_view email, std::string_view password,
                               std::string_view again) {
    fillIn(game, "RegisterForm/Email", email);
    fillIn(game, "RegisterForm/Password", password);
    fillIn(game, "RegisterForm/Confirmation", again);
    return takeAccountResult(game.click("RegisterForm/Send"));
}

std::string submitSignIn(Driver& game, std::string_view email, std::string_view password) {
    fillIn(game, "SignInForm/Email", email);
    fillIn(game, "SignInForm/Password", password);
    return takeAccountResult(game.press(Key::Return));
}

void signInAsRexAfterATypo(Driver& game) {
    // The form stays open after the refusal, so the second try fills it again without
    // openSignIn().
    submitSignIn(game, REX_EMAIL, std::string(REX_PASSWORD) + "oops");
    submitSignIn(game, REX_EMAIL, REX_PASSWORD);
}

void logOut(Driver& game) {
    game.click("MainButtons/SignIn").click("SignedIn/Logout").click("LogoutQuestion/Accept");
    settle(game.waitForScene("LogoutHandler").waitForScene("MainMenu"));
}

}  // namespace qm
