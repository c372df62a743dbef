#pragma once

#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "support/online_visit.h"

namespace qm {

/// A real server, for whole games to meet on.
class OnlineParty {
public:
    static constexpr std::array NAMES{"Ada", "Bo", "Cy"};

    /// Runs the script for each of the players, who starts at the multiplayer selection, connected and named.
    void play(int players, const std::function<void(Guest&, Playthrough&)>& script) {
        const auto visit = [&](Guest& guest) {
            SCOPED_TRACE(NAMES[guest.index()]);
            Playthrough game = Playthrough::atMenu(onlineLaunch(guest, server));
            if (beforeConnecting) beforeConnecting(guest);
            goOnline(game, NAMES[guest.index()]);
            script(guest, game);
        };
        Guest::party(players, visit, testing::Test::HasFailure);
    }

    /// Two players enter by quick play, `master` first.
    static void quickPlay(Guest& guest, Playthrough& game, int master = 0) {
        for (const int turn : {master, 1 - master}) {
            if (guest.index() == turn) {
                game.click("QuickPlay");
                waitForRoom(game);
            }
            guest.meet(game);
        }
    }

    OnlineServer server;
    std::function<void(Guest&)> beforeConnecting;
};

}  // namespace qm
