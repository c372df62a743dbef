/*
 * Counts hits that follow each other closely enough and pays out when the chain is long enough.
 * Each hit enters through objectHit, which renews the time limit, passes points to the
 * PointController and calls completeCombo once enough items are hit; if the limit runs out,
 * ResetCombo empties the chain. The saved first-time flag chooses the reward, and also governs the
 * tip and the shader swap.
 */
#include "flow/scoring/combo.h"

#include "content/swap_shader_controller.h"
#include "economy/wallet/gameplay_resources.h"
#include "flow/levels/levels.h"
#include "flow/play/gameflow_controller.h"
#include "flow/scoring/point_controller.h"
#include "flow/tips/tip_invoke.h"
#include "platform/scene/type.h"
#include "platform/widgets/localization.h"
#include "state/prefs_keys_combo.h"
#include "state/static_helpers.h"
#include "world/interactions/interaction_controller.h"

namespace qm {

void ComboReceiverData::describe(Record<ComboReceiverData>& record) {
    record.field("receiver", &ComboReceiverData::receiver).field("method", &ComboReceiverData::method);
}

void Combo::describe(Type<Combo>& type) {
    type.field("comboID", &Combo::comboID)
        .field("levelUniqueID", &Combo::levelUniqueID)
        .field("comboName", &Combo::comboName)
        .field("partialName", &Combo::partialName)
        .field("partialColor", &Combo::partialColor)
        .field("completedColor", &Combo::completedColor)
        .field("playPartialSound", &Combo::playPartialSound)
        .field("requiredItems", &Combo::requiredItems)
        .field("itemsToStartCounting", &Combo::itemsToStartCounting)
        .field("maxTimeBetweenHits", &Combo::maxTimeBetweenHits)
        .field("stopIfCompleted", &Combo::stopIfCompleted)
        .field("pointsReward", &Combo::pointsReward)
        .field("rewardFirstTime", &Combo::rewardFirstTime)
        .field("rewardNextTime", &Combo::rewardNextTime)
        .field("triggerAchievement", &Combo::triggerAchievement)
        .field("achievementId", &Combo::achievementId)
        .field("customReceiver", &Combo::customReceiver)
        .field("methodName", &Combo::methodName)
        .field("additionalReceiverData", &Combo::additionalReceiverData)
        .field("tipForThisCombo", &Combo::tipForThisCombo)
        .field("swapShaderController", &Combo::swapShaderController)
        .method("completeCombo", &Combo::completeCombo)
        .method("ResetCombo", &Combo::ResetCombo);
}

// Checks the same receiver and method pairs that notifyReceivers sends to on completion.
void Combo::validate() const {
    checkMessage(customReceiver, methodName);
    for (const auto& [receiver, method] : additionalReceiverData) checkMessage(receiver, method);
}

void Combo::onCreate() {
    const Ref<InteractionController> interactions = InteractionController::Instance();
    if (interactions && interactions->gameflow) interactions->gameflow->onLevelSet.subscribe(this, &Combo::onLevelSet);
    if (!swapShaderController) swapShaderController = sibling<SwapShaderController>();
}

// Once the first reward has been earned, the tip is called off.
void Combo::onStart() {
    if (tipForThisCombo && !isFirstReward()) tipForThisCombo->breakInvoke();
}

// With swapOnce set, the swap is made only while the first reward is still to be earned; without
// it, each time the level is set.
void Combo::onLevelSet() {
    if (swapShaderController && (isFirstReward() || !swapShaderController->swapOnce)) swapShaderController->SwapAll();
}

void Combo::objectHit(int points, const std::string& objectName, Color objectColor) {
    PointController& score = *PointController::Instance();
    // A finished combo that stops still gives the plain points for the hit, but its chain no
    // longer grows.
    if (hasBeenCompleted && stopIfCompleted) return score.addPoints(points, objectName, true);

    ++currentItems;
    // Renewing the timer on each counted hit makes maxTimeBetweenHits a limit between neighbours,
    // not for the whole chain: with 2 seconds, hits at 0, 1.5 and 3 belong together.
    cancelInvoke(&Combo::ResetCombo);
    invoke(&Combo::ResetCombo, maxTimeBetweenHits);
    const double sinceLastHit = Time::now() - std::exchange(lastHitTime, Time::now());

    // Hits before itemsToStartCounting score as ordinary ones, yet their points are kept for the
    // later totals.
    if (currentItems < itemsToStartCounting) {
        score.addPoints(points, objectName, true);
        pointsCollected = saturatingAdd(pointsCollected, points);
        totalPointsCollected = saturatingAdd(totalPointsCollected, points);
        return;
    }
    // A hit can arrive late, yet in the very frame whose timed calls would have ended the chain.
    if (currentItems >= 2 && sinceLastHit > maxTimeBetweenHits) ResetCombo();
    if (requiredItems >= 2) addPartialPoints(points, objectName, objectColor);
    if (currentItems >= requiredItems) completeCombo();
}

void Combo::addPartialPoints(int points, const std::string& objectName, Color objectColor) {
    pointsCollected = saturatingAdd(pointsCollected, points);
    // Adds the running sum, not the single hit: when counting starts with the first hit, three
    // hits of 10 make pointsCollected 10, 20 and 30, and this total 10, 30 and 60.
    totalPointsCollected = saturatingAdd(totalPointsCollected, pointsCollected);
    PointController::Instance()->addComboPoints(points, pointsCollected, objectName,
                                                partialName.empty() ? objectName : partialName, currentItems,
                                                requiredItems, partialColor, objectColor, playPartialSound, true);
}

void Combo::ResetCombo() {
    cancelInvoke(&Combo::ResetCombo);
    pointsCollected = 0;
    totalPointsCollected = 0;
    currentItems = 0;
}

// Goes further than ResetCombo, so that a combo with stopIfCompleted can be completed again. The
// saved first-time flag is left alone.
void Combo::reset() {
    ResetCombo();
    hasBeenCompleted = false;
}

void Combo::completeCombo() {
    PointController& score = *PointController::Instance();
    const int award = score.multiplied(pointsReward);
    const int shown = PointController::showTotalPointsForCombos
                          ? PointController::roundedValue(saturatingAdd(award, totalPointsCollected), 25)
                          : award;
    score.addComboFinishedPoints(award, shown, localize(comboName), completedColor, true);

    // Set before the receivers are called, and the chain is emptied before them too, so a hit they
    // cause at once finds the combo finished and the count at zero.
    hasBeenCompleted = true;
    rewardPlayer();
    ResetCombo();
    notifyReceivers();
    if (tipForThisCombo) tipForThisCombo->breakInvoke();
    if (swapShaderController) swapShaderController->RevertAll();
    if (triggerAchievement) AchievementsController::Instance()->SubmitAchievement(100, achievementId);
}

void Combo::notifyReceivers() {
    StaticHelpers::SendCustomMessage(customReceiver, methodName, object());
    for (const auto& [receiver, method] : additionalReceiverData) {
        StaticHelpers::SendCustomMessage(receiver, method, object());
    }
}

// Without a wallet nothing is paid and the first time is not used up. The flag is read once, ahead
// of saveFinished, which changes it.
void Combo::rewardPlayer() {
    const Ref<GameplayResources> wallet = GameplayResources::Instance();
    if (!wallet) return;
    const bool isFirst = isFirstReward();
    wallet->addReward(isFirst ? rewardFirstTime : rewardNextTime, PrefsKeysMain::ResourcesSource::Combo, true, isFirst);
    if (isFirst) saveFinished();
}

// With levelUniqueID set, each level has its own first time; otherwise one covers all levels.
// saveFinished must choose the same way.
bool Combo::isFirstReward() const {
    return !(levelUniqueID ? PrefsKeysCombo::getComboFinished(comboID, Levels::Instance()->getActiveLevel())
                           : PrefsKeysCombo::getComboFinished(comboID));
}

void Combo::saveFinished() {
    if (levelUniqueID) {
        PrefsKeysCombo::setComboFinished(comboID, true, Levels::Instance()->getActiveLevel());
    } else {
        PrefsKeysCombo::setComboFinished(comboID, true);
    }
}

}  // namespace qm
