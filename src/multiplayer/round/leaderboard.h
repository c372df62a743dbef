/*
 * Declares the scoreboard and its rows. The board owns the order and position of the rows, while a
 * row only sets its two labels and reports its height for the layout.
 */
#pragma once

#include <string>
#include <vector>

#include "multiplayer/round/network_game_state.h"
#include "platform/scene/prefab.h"

namespace qm {

class Label;
class NetworkPlayerList;

/// One row of the scoreboard.
class LeaderboardEntry : public Component {
public:
    static void describe(Type<LeaderboardEntry>& type);

    void setNameAndPoints(const std::string& nameText, const std::string& pointsText);
    void setColor(Color color);
    float height() const;

private:
    Ref<Label> name;
    Ref<Label> points;
};

/// The scoreboard that shows during play.
class Leaderboard : public Component, public GameStateListener {
public:
    static constexpr float ENTRY_X_POSITION = -80;

    static void describe(Type<Leaderboard>& type);

    void refresh();
    void addEntry();

private:
    void onCreate() override;
    void onStart() override { invokeRepeating(&Leaderboard::refresh, 1, 1); }
    void OnGameStateChanged(const NetworkGameStateTransition& transition) override;

    // Must carry a `LeaderboardEntry`, which `addEntry` fetches and uses at once.
    Prefab EntryPrefab;
    Ref<Object> EntryContainer;
    Ref<Object> LeaderboardPanel;
    Ref<NetworkPlayerList> playerList;
    // The index is the place in the ranking, not a fixed player, so a row can change its player at
    // each refresh.
    std::vector<Ref<LeaderboardEntry>> entries;
};

}  // namespace qm
