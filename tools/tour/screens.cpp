/*
 * Turns each screen of the shared list into a leg that starts the game, sets the language, opens
 * the screen and saves one picture under its name.
 */
#include "support/screens.h"

#include "tour/tour.h"

namespace qm::tour {

void addScreenLegs(std::vector<Leg>& legs) {
    for (const ScreenVisit& screen : allScreens()) {
        legs.push_back({screen.name, [&screen] {
                            Playthrough game(launch());
                            applyLanguage();
                            screen.open(game);
                            picture(game, screen.name);
                        }});
    }
}

}  // namespace qm::tour
