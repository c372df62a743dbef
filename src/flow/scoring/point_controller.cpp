/*
 * Turns awards of points into the running score and passes it on to the HUD, the lifetime
 * statistics and the network player. An award is first multiplied if it still needs to be, then
 * added to or put in place of `currentPoints`, then published. A time challenge is opened by a
 * snapshot of the wallet and the level's progress, and closed by comparing the score and wallet
 * with it. Its points stay out of the lifetime statistics while it runs, so they must be read from
 * `currentPoints` before that is cleared.
 */
#include "flow/scoring/point_controller.h"

#include "analytics/general_stats_counter.h"
#include "economy/wallet/gameplay_resources.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "gui/hud/game_gui_controller.h"
#include "multiplayer/network_player.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/scene/singleton.h"
#include "promotion/social/social_controller_pro.h"
#include "state/config_data.h"

namespace qm {
namespace {

// Both label steps are passed as `minFactor` and lie below 100, so the middle steps of
// `roundedValue()` don't apply to labels: they go by 10 or 25 up to 10000 and by 1000 above it.
constexpr int SINGLE_LABEL_STEP = 10;
constexpr int COMBO_LABEL_STEP = 25;
constexpr Color HIT_COLOR{0, 1, 0};

/// The level's rate, give or take a quarter.
int goldFor(int score, const LevelData& level) {
    // A level with no gold rate pays none; this also keeps the division below from dividing by
    // zero.
    if (level.pointsForOneGold == 0) return 0;
    // Whole gold is taken before the percentage. With 5000 points, a start at 1000 and 100 points
    // for one gold, the base is 40, so 75 percent gives 30 and 125 percent gives 50. The 64-bit
    // type keeps the product from overflowing.
    const std::int64_t base = (std::int64_t{score} - level.pointsStartGivingGold) / level.pointsForOneGold;
    const int percent = 75 + rng().range(0, 51);
    const std::int64_t gold = base * percent / 100;
    // A score under the starting threshold can make the base negative, which ends up as 0 here.
    return std::max(truncateToInt(static_cast<double>(gold)), 0);
}

}  // namespace

void PointController::describe(Type<PointController>& type) {
    type.field("guiController", &PointController::guiController);
}

Ref<PointController> PointController::Instance() {
    return findOrCreateSingleton<PointController>();
}

void PointController::onStart() {
    // Without a `Levels` instance the defaults stay: a multiplier of 1 and one point for a hit.
    if (const Ref<Levels> levels = Levels::Instance()) {
        const LevelData& level = levels->getActiveLevelData();
        pointMultiplier = level.pointMultiplier;
        pointForMultiplayerHit = level.multiplayerParams.pointRewardForHit;
    }
    // The global multiplier comes on top of the level's own, but not online.
    if (!GameState::MultiplayerMode()) pointMultiplier *= ConfigData::GLOBAL_POINTS_MULTIPLIER;
}

int PointController::roundedValue(int value, int minFactor) {
    // The first match wins, and above 10000 `minFactor` has no say. For 4600 with a `minFactor` of
    // 250, the 500 step is refused and the 250 step gives 4500; with 10 the step is 10 and 4600
    // stays.
    const int step = value > 10000                      ? 1000
                     : value > 4000 && minFactor >= 500 ? 500
                     : value > 1750 && minFactor >= 250 ? 250
                     : value > 800 && minFactor >= 100  ? 100
                                                        : std::min(minFactor, 25);
    const int rounded = step > 0 ? value / step * step : 0;
    // A value smaller than its step would be cut to 0, so it is returned as it is: 7 with a step
    // of 10 stays 7. Negative values also come back unchanged.
    return rounded < 1 ? value : rounded;
}

int PointController::multiplied(int points) const {
    return roundToInt(static_cast<float>(points) * pointMultiplier);
}

// The sum stops at the limits of int instead of wrapping round.
void PointController::accumulate(int award) {
    currentPoints = saturatingAdd(currentPoints, award);
    if (GameState::Instance()->timeChallenge) return;  // counted when the challenge ends
    if (GameState::MultiplayerMode()) {
        GeneralStatsCounter::Instance()->addTotalPointsMultiplayer(award);
    } else {
        GeneralStatsCounter::Instance()->addTotalPointsFreePlay(award);
    }
}

// Awards of 30 and then 50 leave 50 on the counter, while the lifetime total grows by 80.
void PointController::replaceInFreePlay(int award) {
    currentPoints = award;
    GeneralStatsCounter::Instance()->addTotalPointsFreePlay(award);
}

void PointController::publish() {
    if (guiController) guiController->updatePoints(currentPoints);
    sendNetworkPoints(currentPoints);
}

void PointController::addPoints(int points, bool alreadyMultiplied) {
    const int award = awardFor(points, alreadyMultiplied);
    if (GameState::Instance()->timeChallenge) {
        accumulate(award);
    } else {
        replaceInFreePlay(award);
    }
    // A negative award can't leave the counter below 0. This comes before `publish()`, so that the
    // HUD and the other players get the corrected value.
    currentPoints = std::max(currentPoints, 0);
    publish();
}

void PointController::addPoints(int points, const std::string& objectName, bool alreadyMultiplied) {
    addPoints(points, objectName, Color::white(), alreadyMultiplied);
}

void PointController::addPoints(int points, const std::string& objectName, Color color, bool alreadyMultiplied) {
    const int award = awardFor(points, alreadyMultiplied);
    if (GameState::Instance()->timeChallenge || GameState::MultiplayerMode()) {
        accumulate(award);
    } else {
        replaceInFreePlay(award);
    }
    // Only the label is rounded: an award of 1234 shows 1230 and counts as 1234.
    if (guiController) guiController->showSinglePoints(roundedValue(award, SINGLE_LABEL_STEP), objectName, color);
    publish();
}

// Adds the whole running sum at each hit, in free play too, so three hits of 10 give 10 + 20 + 30
// = 60. The unnamed parameters have no effect here.
void PointController::addComboPoints(int, int points, const std::string& objectName, const std::string& comboName,
                                     int multiplier, int, Color partialColor, Color singleColor, bool,
                                     bool alreadyMultiplied) {
    const int award = awardFor(points, alreadyMultiplied);
    accumulate(award);
    if (guiController) {
        const int shown = roundedValue(award, SINGLE_LABEL_STEP);
        guiController->showSinglePoints(shown, objectName, singleColor);
        guiController->showPartialComboPoints(shown, comboName, multiplier, partialColor);
    }
    publish();
}

void PointController::addComboFinishedPoints(int points, int displayPoints, const std::string& objectName, Color color,
                                             bool alreadyMultiplied) {
    const int award = awardFor(points, alreadyMultiplied);
    accumulate(award);
    if (guiController) {
        // `displayPoints` reaches only the label, after the same multiplication as the award; the
        // score takes `points`. If the award is not above 0, the label is the name alone, whatever
        // `displayPoints` holds.
        const int shown = roundedValue(awardFor(displayPoints, alreadyMultiplied), COMBO_LABEL_STEP);
        guiController->showCompletedComboLabel(award > 0 ? fmt::format("{}\n + {}", objectName, shown) : objectName,
                                               color);
    }
    audio().playCapped("ascending", "gameSounds");
    publish();
}

void PointController::addComboFinishedPoints(int points, const std::string& objectName, Color color,
                                             bool alreadyMultiplied) {
    addComboFinishedPoints(points, points, objectName, color, alreadyMultiplied);
}

void PointController::addPlayerHitPoints(float dividePointsBy) {
    // The level's multiplier is not applied, and the fraction is dropped: 25 points divided by 2
    // give 12.
    const int award = truncateToInt(static_cast<float>(pointForMultiplayerHit) / dividePointsBy);
    if (guiController) guiController->showPartialComboPoints(award, "HIT", 0, HIT_COLOR);
    currentPoints = saturatingAdd(currentPoints, award);
    GeneralStatsCounter::Instance()->addTotalPointsMultiplayer(award);
    publish();
}

void PointController::sendNetworkPoints(int points) {
    // Does nothing outside multiplayer, so `publish()` can call it in each mode.
    if (!GameState::MultiplayerMode()) return;
    if (const Ref<NetworkPlayer> player = NetworkPlayer::MyInstance()) player->setScore(points);
}

void PointController::clearPoints() {
    currentPoints = 0;
    if (guiController) guiController->updatePoints(0);
}

void PointController::createActiveTimeChallengeData() {
    clearPoints();
    const GameplayResources& wallet = *GameplayResources::Instance();
    const LevelPrefs& progress = Levels::Instance()->getActiveLevelData().levelPrefs;
    // Assigning a whole new struct also drops the results of the previous challenge. The balances
    // are kept so that the end can tell what was picked up on the way.
    activeTimeChallengeData = {
        .startGold = wallet.Gold(),
        .startGems = wallet.Gems(),
        .previousRecord = progress.record,
        .previousStarsReceived = progress.stars,
    };
}

// Needs the snapshot of `createActiveTimeChallengeData()`, and must run before the caller pays the
// rewards, or they would count as collected. With 200 gold at the start and 260 now, 60 were
// collected. The gold for the score is drawn at random, so keep the returned result rather than
// working it out again.
TimeChallengeData PointController::saveAndGetTimeChallengeFinishedData() {
    if (const auto social = SocialControllerPro::Instance()) social->setLastTimeChallengePoints(currentPoints);
    const GameplayResources& wallet = *GameplayResources::Instance();
    const LevelData& level = Levels::Instance()->getActiveLevelData();

    TimeChallengeData& result = activeTimeChallengeData;
    result.collectedGold = wallet.Gold() - result.startGold;
    result.collectedGems = wallet.Gems() - result.startGems;
    result.score = currentPoints;
    result.starsReceived = level.starsFor(result.score);
    // Equalling the old record is not a new one.
    result.recordAchieved = result.score > result.previousRecord;
    result.goldReceivedForStars = goldFor(result.score, level);
    result.gemsReceived1Star = result.isNewStar(1) ? level.gemsOneStar : 0;
    result.gemsReceived2Star = result.isNewStar(2) ? level.gemsTwoStar : 0;
    result.gemsReceived3Star = result.isNewStar(3) ? level.gemsThreeStar : 0;

    // The score is already copied into the result, so clearing the counter doesn't touch it.
    clearPoints();
    return result;
}

// Reads the live counter, so it has to be called before anything clears it; afterwards it would
// add 0.
void PointController::saveTimeChallengePoints() {
    GeneralStatsCounter::Instance()->addTotalPointsTimeChallenge(currentPoints);
}

}  // namespace qm
