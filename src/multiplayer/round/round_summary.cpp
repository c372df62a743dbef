/*
 * Settles a multiplayer round and shows its places as rows of a panel. When the game state turns
 * to Summary, the peer that owns the view sends the scores and the result of one gem draw to all
 * peers. Each of them ranks its own list of players by those scores, builds a row per player and
 * pays the player that is its own. A flag set when a round starts and taken when it is settled
 * lets this happen once a round. The scores have to arrive before the call that settles, which
 * reads them.
 */
#include "multiplayer/round/round_summary.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/multiplayer/multiplayer_prefs_and_reporting.h"
#include "backend/cloud_prefs_manager.h"
#include "economy/achievements_controller.h"
#include "economy/catalogue/main_characters.h"
#include "economy/wallet/gameplay_resources.h"
#include "flow/levels/levels.h"
#include "gui/panels/panel_animation_info.h"
#include "multiplayer/avatar/network_player_list.h"
#include "multiplayer/multiplayer_game_rewards.h"
#include "multiplayer/network_player.h"
#include "multiplayer/round/summary_entry_controller.h"
#include "platform/audio/audio.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

// 63 units, which puts places 1, 2 and 3 at heights 160, 97 and 34.
constexpr float ROW_SPACING = RoundSummary::SUMMARY_ENTRY_SIZE * 0.9f;
constexpr float JINGLE_VOLUME = 0.25f;

}  // namespace

void RoundSummary::describe(Type<RoundSummary>& type) {
    type.field("SummaryPanel", &RoundSummary::SummaryPanel)
        .field("SpawnSummaryEntryParent", &RoundSummary::SpawnSummaryEntryParent)
        .field("SummaryEntryPrefab", &RoundSummary::SummaryEntryPrefab)
        .method("OnPlayerRegistered", &RoundSummary::OnPlayerRegistered)
        .remote("setFinalScores", &RoundSummary::setFinalScores)
        .remote("addSummaryContent", &RoundSummary::addSummaryContent);
}

void RoundSummary::onCreate() {
    playerList = Object::findFirst<NetworkPlayerList>();
    view = sibling<NetworkView>();
}

void RoundSummary::OnGameStateChanged(const NetworkGameStateTransition& transition) {
    const bool isSummary = transition.CurrentState == NetworkGameState::Summary;
    SummaryPanel->Animate(isSummary, false);
    if (isSummary) {
        audio().play("mission_completed", JINGLE_VOLUME);
        if (view->isMine()) AddSummaryContent();
        return;
    }
    // Not reached on Summary, so rows stay even if the settling call came before this peer's own
    // change of state.
    ClearSummaryContent();
    if (transition.CurrentState != NetworkGameState::Round) return;
    // Counts those already here; `OnPlayerRegistered` raises it for later ones. Nobody's leaving
    // lowers it: 4 at the start and a fifth later make 5, even if two then go.
    maxPlayers = playerList->NumPlayers();
    finalScores.clear();
    finalOrder.clear();
    // Arms `addSummaryContent`. A peer that has seen no round start keeps this false, and so
    // neither adds rows nor pays.
    roundUnsettled = true;
}

void RoundSummary::OnPlayerRegistered() {
    maxPlayers = std::max(maxPlayers, playerList->NumPlayers());
}

void RoundSummary::ClearSummaryContent() {
    for (const Ref<Object>& row : SpawnSummaryEntryParent->children()) row->destroy();
}

void RoundSummary::AddSummaryContent() {
    std::vector<int> idsAndScores;
    // Flattened into pairs: players 7 and 3 with 120 and 80 points are sent as 7, 120, 3, 80.
    for (const Ref<NetworkPlayer>& player : playerList->GetNetworkPlayers()) {
        idsAndScores.insert(idsAndScores.end(), {player->ownerId(), player->Score()});
    }
    view->call(NetworkView::To::All, *this, &RoundSummary::setFinalScores, idsAndScores);
    // The draw is made once, here, and its result is sent, so that all peers reckon rewards from
    // the same answer.
    view->call(NetworkView::To::All, *this, &RoundSummary::addSummaryContent,
               MultiplayerGameRewards::checkIfAwardGems());
}

void RoundSummary::setFinalScores(const std::vector<int>& idsAndScores) {
    finalScores.clear();
    finalOrder.clear();
    // An id without a score at the end is left out. An id that comes twice keeps its first
    // position but takes its last score, and a score below 0 counts as 0.
    for (std::size_t index = 0; index + 1 < idsAndScores.size(); index += 2) {
        const PlayerId player = idsAndScores[index];
        if (!finalScores.contains(player)) finalOrder.push_back(player);
        finalScores[player] = std::max(idsAndScores[index + 1], 0);
    }
}

std::vector<Ref<NetworkPlayer>> RoundSummary::finalRanking() const {
    std::vector<Ref<NetworkPlayer>> ranked = playerList->GetNetworkPlayers();
    // First into the master's order, then by score; the second sort must be stable to keep the
    // first one's order among equals. With the order 7, 3, 5 and scores of 10, 20 and 10, the
    // ranking is 3, 7, 5. Players whom the master did not list come after the listed ones of equal
    // score.
    std::ranges::stable_sort(ranked, {}, [this](const Ref<NetworkPlayer>& player) {
        return std::ranges::find(finalOrder, player->ownerId()) - finalOrder.begin();
    });
    std::ranges::stable_sort(ranked, std::greater(),
                             [this](const Ref<NetworkPlayer>& player) { return finalScoreOf(*player); });
    return ranked;
}

int RoundSummary::finalScoreOf(const NetworkPlayer& player) const {
    const auto entry = finalScores.find(player.ownerId());
    return entry == finalScores.end() ? 0 : entry->second;
}

void RoundSummary::addSummaryContent(bool rewardGems) {
    // Takes the flag before anything is paid, so a repeated call in the same round does nothing.
    if (!std::exchange(roundUnsettled, false)) return;
    ClearSummaryContent();

    const int minPoints = Levels::Instance()->getActiveLevelData().multiplayerParams.pointsRequiredToGetReward;
    for (int place = 1; const Ref<NetworkPlayer>& player : finalRanking()) {
        const RewardData reward =
            MultiplayerGameRewards::getRewardForPlace(place, maxPlayers, minPoints, finalScoreOf(*player), rewardGems);
        if (player->isMine()) payOwnPlayer(reward, place == 1);
        // The place moves on only here, once the reward and the payment have used it; `addRow`
        // gets the value from before.
        addRow(*player, place++, reward);
    }
}

void RoundSummary::addRow(NetworkPlayer& player, int place, const RewardData& reward) {
    Object& object = *instantiate(SummaryEntryPrefab, SpawnSummaryEntryParent);
    const float height = SUMMARY_FIRST_PLAYER_POSITION - ROW_SPACING * static_cast<float>(place - 1);
    object.setLocalPose({0, height, 0}, NO_ROTATION, Vec3(1));

    SummaryEntryController& row = *object.get<SummaryEntryController>();
    // A row has room for one reward, and gems go before gold. With neither, the row's reward is
    // left as the prefab has it.
    if (reward.gems > 0) {
        row.setReward(reward.gems, false);
    } else if (reward.gold > 0) {
        row.setReward(reward.gold, true);
    }
    if (player.isMine()) row.markAsActualPlayer();
    row.setPlayerData(fmt::format("{}. {}", place, player.Nickname()), std::to_string(finalScoreOf(player)));
    row.showCrown(place == 1);
    // Set for everyone and not just the winner, so that a crown from an earlier round is taken
    // off.
    player.showCrown(place == 1);
}

void RoundSummary::payOwnPlayer(const RewardData& reward, bool hasWon) const {
    GameplayResources::Instance()->addReward(reward, PrefsKeysMain::ResourcesSource::Multiplayer, false, false);
    // Reports the players present now, whereas the reward was reckoned from `maxPlayers`.
    MultiplayerPrefsAndReporting::roundCompleted(playerList->NumPlayers(), Levels::Instance()->getActiveLevel(),
                                                 hasWon);
    AchievementsController::Instance()->UpdateAfterMultiplayerRound(MainCharacters::Instance()->selectedCharacter(),
                                                                    hasWon);
    CloudPrefsManager::Instance()->timeChallengeEnd();
}

}  // namespace qm
