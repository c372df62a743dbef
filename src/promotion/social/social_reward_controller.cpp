/*
 * Draws a possible reward for sharing, keeps it as the standing offer, and pays it when the share
 * is granted. The number of shares rewarded so far selects the tier, and granting raises that
 * number, so the next draw uses the next tier. The offer is static and shared by all callers.
 */
#include "promotion/social/social_reward_controller.h"

#include "backend/connection_checker.h"
#include "economy/wallet/gameplay_resources.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

using Reward = SocialRewardController::socialRewardData;

constexpr auto SOURCE = PrefsKeysMain::ResourcesSource::SocialReward;
constexpr float LATER_GEM_PROBABILITY = 0.333f;

// Too few loaded levels end the test before a random number is drawn.
bool isLucky(int levelsRequired, float probability) {
    return PrefsKeysMain::getLevelsLoaded() >= levelsRequired && rng().value() <= probability;
}

void pay(const Reward& reward) {
    const int value = reward.RewardValue();
    // With a wallet present the payment goes through it; otherwise the stored balance and the
    // collected total are each raised here.
    if (const Ref<GameplayResources> wallet = GameplayResources::Instance()) {
        reward.RewardInGold() ? wallet->addGold(value, SOURCE) : wallet->addGems(value, SOURCE);
    } else if (reward.RewardInGold()) {
        PrefsKeysMain::addGold(value);
        PrefsKeysMain::addTotalGoldCollected(value, SOURCE);
    } else {
        PrefsKeysMain::addGems(value);
        PrefsKeysMain::addTotalGemsCollected(value, SOURCE);
    }
}

}  // namespace

std::optional<Reward> SocialRewardController::getReward() {
    if (!ConnectionChecker::isConnectedToInternet()) return std::nullopt;
    // An unlucky draw is stored too, and so removes the previous offer.
    return currentReward = drawReward();
}

std::optional<Reward> SocialRewardController::drawReward() {
    const int shares = PrefsKeysMain::getRewardedFBShares();
    if (shares == 0 && isLucky(firstShareLevelLoadRequirement, firstShareLevelLoadProbability)) return firstReward;
    if (shares == 1 && isLucky(secondShareLevelLoadRequirement, secondShareLevelLoadProbability)) return secondReward;
    if (shares >= 2 && isLucky(nextSharesLevelLoadRequirement, nextSharesLevelLoadProbability)) {
        // From the third share on, with 100 levels loaded, the chance is 0.1 × 0.333, about 3.3%,
        // for 1 gem and about 6.7% for 500 gold.
        return rng().value() <= LATER_GEM_PROBABILITY ? secondReward : nextReward;
    }
    return std::nullopt;
}

std::optional<Reward> SocialRewardController::grantCurrentReward() {
    if (!currentReward) {
        logWarning("SocialRewardController, grantCurrentReward(), SocialRewardController.currentReward == null !!!");
        return std::nullopt;
    }
    PrefsKeysMain::addSuccessFBShares(1);
    PrefsKeysMain::addRewardedFBShares(1);
    pay(*currentReward);
    // Emptying the offer as it is returned makes a second call pay nothing.
    return std::exchange(currentReward, std::nullopt);
}

}  // namespace qm
