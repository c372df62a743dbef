#pragma once

#include "support/playthrough.h"

// Ways through the main menu's account popups.
namespace qm {

class TestBackend;

/// The player whom the account tests sign in.
inline constexpr char REX_EMAIL[] = "rex@example.com";
inline constexpr char REX_PASSWORD[] = "Sausage#77";

/// Leaves Rex's account on the server with 900 gold, which has collected 5000 in all.
void saveRichAccount(const TestBackend& server);

/// Runs frames until every request of the game has been answered.
Driver& settle(Driver& game);

void openRegistration(Driver& game);
void openSignIn(Driver& game);
/// Each fills in its form, which must be open, and gives the text of the result after closing that.
std::string submitRegistration(Driver& game, std::string_view email, std::string_view password, std::string_view again);
std::string submitSignIn(Driver& game, std::string_view email, std::string_view password);
std::string takeAccountResult(Driver& game);
/// Signs in as Rex in the open form, with a wrong password first.
void signInAsRexAfterATypo(Driver& game);
/// Replaces what a field holds.
void fillIn(Driver& game, std::string_view field, std::string_view text);

/// Ends at the main menu of the fresh player.
void logOut(Driver& game);

}  // namespace qm
