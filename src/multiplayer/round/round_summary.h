#pragma once

#include <map>
#include <vector>

#include "multiplayer/round/network_game_state.h"
#include "platform/scene/prefab.h"

namespace qm {

class NetworkPlayer;
class NetworkPlayerList;
class PanelAnimationInfo;
struct RewardData;

/// Shows the results of a round. Every peer works out all places and rewards from what the master client sends, and
/// pays only its own player.
class RoundSummary : public Component, public GameStateListener {
public:
    static constexpr float SUMMARY_ENTRY_SIZE = 70;
    static constexpr float SUMMARY_FIRST_PLAYER_POSITION = 160;

    static void describe(Type<RoundSummary>& type);

    /// On the master client: draws the gem lottery, and has every peer settle the round.
    void AddSummaryContent();
    void ClearSummaryContent();

private:
    void onCreate() override;
    void onStart() override { ClearSummaryContent(); }
    void OnGameStateChanged(const NetworkGameStateTransition& transition) override;
    void OnPlayerRegistered();

    /// Each player's id, then their score, in the order in which the master's list registered them. Points of the last
    /// moment have reached some peers and not others, so the master's view counts for all.
    void setFinalScores(const std::vector<int>& idsAndScores);
    /// Equal scores keep the master's order of registering: each peer registers its own avatar first, and all must
    /// agree on who is paid for which place.
    std::vector<Ref<NetworkPlayer>> finalRanking() const;
    void addSummaryContent(bool rewardGems);
    void addRow(NetworkPlayer& player, int place, const RewardData& reward);
    void payOwnPlayer(const RewardData& reward, bool hasWon) const;
    int finalScoreOf(const NetworkPlayer& player) const;

    Ref<PanelAnimationInfo> SummaryPanel;
    Ref<Object> SpawnSummaryEntryParent;
    Prefab SummaryEntryPrefab;

    Ref<NetworkPlayerList> playerList;
    Ref<NetworkView> view;
    int maxPlayers = 0;  // the most that this round has had
    std::map<PlayerId, int> finalScores;
    std::vector<PlayerId> finalOrder;
    bool roundUnsettled = false;
};

}  // namespace qm
