/*
 * Fills the scoreboard from the ranking that the player list supplies. `refresh` matches rows to
 * players by position, adding rows when they run short and hiding those left over. The panel
 * follows the game state and is hidden during the countdown and the summary, while `refresh`
 * doesn't depend on its being visible.
 */
#include "multiplayer/round/leaderboard.h"

#include <fmt/format.h>

#include "multiplayer/avatar/network_player_list.h"
#include "multiplayer/network_player.h"
#include "platform/realtime/realtime.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"

namespace qm {
namespace {

constexpr Color OWN_ROW{1, 0.922f, 0.016f, 1};

}  // namespace

void LeaderboardEntry::describe(Type<LeaderboardEntry>& type) {
    type.field("name", &LeaderboardEntry::name).field("points", &LeaderboardEntry::points);
}

void LeaderboardEntry::setNameAndPoints(const std::string& nameText, const std::string& pointsText) {
    name->setText(nameText);
    points->setText(pointsText);
}

void LeaderboardEntry::setColor(Color color) {
    name->setColor(color);
    points->setColor(color);
}

float LeaderboardEntry::height() const {
    return name->size().y;
}

void Leaderboard::describe(Type<Leaderboard>& type) {
    type.field("EntryPrefab", &Leaderboard::EntryPrefab)
        .field("EntryContainer", &Leaderboard::EntryContainer)
        .field("LeaderboardPanel", &Leaderboard::LeaderboardPanel);
}

void Leaderboard::onCreate() {
    playerList = Object::findFirst<NetworkPlayerList>();
}

void Leaderboard::OnGameStateChanged(const NetworkGameStateTransition& transition) {
    const NetworkGameState state = transition.CurrentState;
    LeaderboardPanel->setActive(state == NetworkGameState::Freerun || state == NetworkGameState::Round);
}

// Rows are reused and never removed. With four rows and three players left, the fourth is switched
// off, and it comes back when a fourth player joins.
void Leaderboard::refresh() {
    const std::vector<Ref<NetworkPlayer>> ranking = playerList->ranking();
    while (entries.size() < ranking.size()) addEntry();

    for (std::size_t index = 0; index < entries.size(); ++index) {
        LeaderboardEntry& row = *entries[index];
        row.object().setActive(index < ranking.size());
        // A hidden row has no player, so `ranking` must not be read at this index.
        if (index >= ranking.size()) continue;

        const NetworkPlayer& player = *ranking[index];
        // A player alone in offline mode has nobody to be ranked against, so the row shows the
        // points without place or name.
        if (realtime().offlineMode() && ranking.size() == 1) {
            row.setNameAndPoints(fmt::format("Points: {}", player.Score()), "");
        } else {
            row.setNameAndPoints(fmt::format("{}. {}", index + 1, player.Nickname()),
                                 fmt::format(": {}", player.Score()));
        }
        row.setColor(ranking[index] == NetworkPlayer::MyInstance() ? OWN_ROW : Color::white());
    }
}

void Leaderboard::addEntry() {
    const Ref<LeaderboardEntry> row = instantiate(EntryPrefab, EntryContainer)->get<LeaderboardEntry>();
    // Counts the rows before this one is added: with a height of 20, the first row lies at 0 and
    // the third at -40. The `push_back` therefore has to come last.
    const float drop = static_cast<float>(entries.size()) * row->height();
    row->object().setLocalPose({ENTRY_X_POSITION, -drop, 0}, NO_ROTATION, Vec3(1));
    entries.push_back(row);
}

}  // namespace qm
