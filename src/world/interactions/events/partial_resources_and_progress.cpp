/*
 * Pays a spot's partial rewards in timed instalments and keeps its completed fraction up to date.
 * `fire()` reads the amounts from the running spot, sizes the instalments and starts the repeating
 * calls; each call then asks `takeNext()` whether another instalment fits. With no running spot
 * the amounts are 0 and nothing is scheduled.
 */
#include "world/interactions/events/partial_resources_and_progress.h"

#include "economy/wallet/gameplay_resources.h"
#include "flow/scoring/point_controller.h"
#include "platform/scene/type.h"
#include "world/interactions/interaction.h"

namespace qm {

float PartialResourcesAndProgress::Instalments::spreadOver(float duration, float period) {
    // Needs `toGive` to be at least 1, which `fire()` checks, as it is the divisor.
    const float perUnit = duration / static_cast<float>(toGive);
    if (perUnit >= period) return perUnit;
    // Goes one past the period: 40 points over 6 seconds come 0.15 apart, so with a period of 0.2
    // this gives 2 at a time, 0.3 apart.
    perIteration = saturatingAdd(floorToInt(period / perUnit), 1);
    return perUnit * static_cast<float>(perIteration);
}

bool PartialResourcesAndProgress::Instalments::takeNext() {
    if (perIteration > toGive - given) return false;
    given += perIteration;
    return true;
}

void PartialResourcesAndProgress::describe(Type<PartialResourcesAndProgress>& type) {
    type.inherit<InteractionEvent>()
        .field("color", &PartialResourcesAndProgress::color)
        .field("givePointsPeriod", &PartialResourcesAndProgress::givePointsPeriod)
        .field("giveResources", &PartialResourcesAndProgress::giveResources)
        .field("giveResourcesPeriod", &PartialResourcesAndProgress::giveResourcesPeriod);
}

void PartialResourcesAndProgress::fire() {
    const Ref<Interaction> running = runningSpot();
    points.toGive = running ? running->partialPoints : 0;
    gold.toGive = running ? running->getPartialGold() : 0;
    gems.toGive = running && gold.toGive < 1 ? running->getPartialGems() : 0;

    if (points.toGive >= 1) {
        const float interval = points.spreadOver(duration(), givePointsPeriod);
        invokeRepeating(&PartialResourcesAndProgress::AddPoints, interval, interval);
    }
    if (Instalments& money = gold.toGive >= 1 ? gold : gems; giveResources && money.toGive >= 1) {
        const float interval = money.spreadOver(duration(), giveResourcesPeriod);
        invokeRepeating(&PartialResourcesAndProgress::AddResources, interval, interval);
    }
}

void PartialResourcesAndProgress::process(float elapsed) {
    if (const Ref<Interaction> running = runningSpot()) running->fractionCompleted = progress(elapsed);
}

void PartialResourcesAndProgress::end() {
    // Catches an instalment due just as the event ends; `takeNext()` refuses it if all has been
    // paid.
    AddPoints();
    if (const Ref<Interaction> running = runningSpot()) running->fractionCompleted = 1;
    cancelInvoke();
}

void PartialResourcesAndProgress::AddPoints() {
    if (points.takeNext()) PointController::Instance()->addPoints(points.perIteration, "", color, false);
}

void PartialResourcesAndProgress::AddResources() {
    const Ref<GameplayResources> wallet = GameplayResources::Instance();
    // Checked before `takeNext()`, so that nothing is counted as given without a wallet to receive
    // it.
    if (!wallet) return;
    // The currency that was not chosen has `toGive` 0, so its `takeNext()` is false.
    if (gold.takeNext()) wallet->addGold(gold.perIteration, GameplayResources::Source::Interaction);
    if (gems.takeNext()) wallet->addGems(gems.perIteration, GameplayResources::Source::Interaction);
}

}  // namespace qm
