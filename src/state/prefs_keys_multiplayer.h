/*
 * Gives each stored multiplayer value a typed key and callable objects that read, write or add to
 * it. The callables hold a copy of the key, so addMultiplayerGamesStarted(1) runs StoredKey::add,
 * which decodes the stored text through SimpleCrypt, adds, and stores the sum again. No value is
 * cached here, so a read sees what another accessor has just written. A key has to stand above its
 * accessors, because their initialisers name it inside the class body.
 */
#pragma once

#include "state/stored_key.h"

namespace qm {

/// The keys of the player's lifetime multiplayer counters and first-time flags.
class PrefsKeysMultiplayer {
public:
    // The quoted text, not the member's name, identifies the saved value. Changing it leaves the
    // old count behind, and the getter then returns 0 or the caller's default.
    static constexpr IntKey multiplayerGamesStarted{"multiplayerGamesStarted"};
    static constexpr Getter getMultiplayerGamesStarted{multiplayerGamesStarted};
    static constexpr Setter setMultiplayerGamesStarted{multiplayerGamesStarted};
    static constexpr Adder addMultiplayerGamesStarted{multiplayerGamesStarted};

    static constexpr IntKey multiplayerRoundsStarted{"multiplayerRoundsStarted"};
    static constexpr Getter getMultiplayerRoundsStarted{multiplayerRoundsStarted};
    static constexpr Setter setMultiplayerRoundsStarted{multiplayerRoundsStarted};
    static constexpr Adder addMultiplayerRoundsStarted{multiplayerRoundsStarted};

    static constexpr IntKey multiplayerRoundsCompleted{"multiplayerRoundsCompleted"};
    static constexpr Getter getMultiplayerRoundsCompleted{multiplayerRoundsCompleted};
    static constexpr Setter setMultiplayerRoundsCompleted{multiplayerRoundsCompleted};
    static constexpr Adder addMultiplayerRoundsCompleted{multiplayerRoundsCompleted};

    static constexpr IntKey multiplayerRoundsWon{"multiplayerRoundsWon"};
    static constexpr Getter getMultiplayerRoundsWon{multiplayerRoundsWon};
    static constexpr Setter setMultiplayerRoundsWon{multiplayerRoundsWon};
    static constexpr Adder addMultiplayerRoundsWon{multiplayerRoundsWon};

    // Stored as text with 7 significant digits, so a total of 1000000 stays 1000000 when 0.4 is
    // added.
    static constexpr FloatKey multiplayerTotalTimePlayed{"multiplayerTotalTimePlayed"};
    static constexpr Getter getMultiplayerTotalTimePlayed{multiplayerTotalTimePlayed};
    static constexpr Setter setMultiplayerTotalTimePlayed{multiplayerTotalTimePlayed};
    static constexpr Adder addMultiplayerTotalTimePlayed{multiplayerTotalTimePlayed};

    static constexpr IntKey totalPointsMultiplayer{"totalPointsMultiplayer"};
    static constexpr Getter getTotalPointsMultiplayer{totalPointsMultiplayer};
    static constexpr Setter setTotalPointsMultiplayer{totalPointsMultiplayer};
    // The sum is formed in 64 bits and clamped, so 2147483600 plus 100 is stored as 2147483647
    // instead of wrapping to a negative number.
    static constexpr Adder addTotalPointsMultiplayer{totalPointsMultiplayer};

    // The stored name differs from the member's: search the store for the quoted one.
    static constexpr IntKey gamesWonInTheRow{"wonInTheRowCnt"};
    static constexpr Getter getGamesWonInTheRow{gamesWonInTheRow};
    /// Lengthens the winning streak by a positive count, and ends it with any other.
    static void addOrResetGamesWonInTheRow(int wonCnt) {
        if (wonCnt > 0) {
            gamesWonInTheRow.add(wonCnt);
        } else {
            // Writes 0 instead of removing the key, so a default passed to the getter no longer
            // counts. Calls with 2, 3 and 0 take the streak from 0 to 2, 5 and back to 0.
            gamesWonInTheRow.set(0);
        }
    }

    static constexpr FlagKey playedMultiplayer{"playedMultiplayer"};
    // The optional default is an int: while the key is absent, getMultiplayerPlayed(1) is true and
    // getMultiplayerPlayed() is false.
    static constexpr Getter getMultiplayerPlayed{playedMultiplayer};
    static constexpr Setter setMultiplayerPlayed{playedMultiplayer};

    static constexpr FlagKey playedMultiplayerWithOthers{"playedMultiplayerWithOthers"};
    static constexpr Getter getMultiplayerPlayedWithOthers{playedMultiplayerWithOthers};
    static constexpr Setter setMultiplayerPlayedWithOthers{playedMultiplayerWithOthers};

    static constexpr FlagKey multiButtonClicked{"multiButtonClicked"};
    static constexpr Getter getMultiplayerButtonClicked{multiButtonClicked};
    static constexpr Setter setMultiplayerButtonClicked{multiButtonClicked};

    static constexpr FlagKey singleButtonClicked{"singleButtonClicked"};
    static constexpr Getter getSingleplayerButtonClicked{singleButtonClicked};
    static constexpr Setter setSingleplayerButtonClicked{singleButtonClicked};

    static constexpr FlagKey multiPlayerSceneOpened{"multiPlayerSceneOpened"};
    static constexpr Getter getMultiplayerSceneOpened{multiPlayerSceneOpened};
    static constexpr Setter setMultiplayerSceneOpened{multiPlayerSceneOpened};

    static constexpr FlagKey multiplayerOptionPresented{"multiplayerOptionPresented"};
    static constexpr Getter getMultiplayerOptionPresented{multiplayerOptionPresented};
    static constexpr Setter setMultiplayerOptionPresented{multiplayerOptionPresented};

    static constexpr FlagKey attemptedToPlayMultiplayer{"attemptedToPlayMultiplayer"};
    static constexpr Getter getAttemptedToPlayMultiplayer{attemptedToPlayMultiplayer};
    static constexpr Setter setAttemptedToPlayMultiplayer{attemptedToPlayMultiplayer};
};

}  // namespace qm
