/*
 * Handles coins and gems that are picked up by touch. The shared base checks who touched it and
 * calls collect(), which each kind answers by paying into the wallet and then calling vanish() to
 * report to the parent's RandomSpawner, show the effect and destroy the object.
 */
#include "world/pickups/money_pickups.h"

#include "economy/wallet/gameplay_resources.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"
#include "world/pickups/random_spawner.h"
#include "world/props/effect.h"
#include "world/sounds/game_sounds.h"

namespace qm {

void MoneyPickup::describe(Type<MoneyPickup>& type) {
    type.field("effect", &MoneyPickup::effect);
}

void MoneyPickup::onTriggerEnter(Collider& other) {
    // A collected one lasts until the frame ends, and may be touched again before that.
    if (doomed()) return;
    const Ref<GameplayResources> wallet = GameplayResources::Instance();
    // The wallet decides which layers count as the player; without a wallet the pickup stays.
    if (wallet && wallet->playerLayer.contains(other.object().layer())) collect();
}

void MoneyPickup::vanish() {
    const Ref<Object> parent = object().parent();
    if (const auto spawner = parent ? parent->get<RandomSpawner>() : nullptr) spawner->addUsedCount(1);
    showEffect(effect, object().position());
    object().destroy();
}

void GoldScript::describe(Type<GoldScript>& type) {
    type.field("value", &GoldScript::value).inherit<MoneyPickup>();
}

// Pays without removing the coin; collectCoin() does both.
void GoldScript::addGold() const {
    constexpr std::array AMOUNTS{10, 20, 50, 100};
    // The enum serves as the index: value50 is 2 and pays 50. A value outside the table, even a
    // negative one, turns into an index that is too large and pays 0.
    const auto index = static_cast<std::size_t>(value);
    const int amount = index < AMOUNTS.size() ? AMOUNTS[index] : 0;
    GameplayResources::Instance()->addGold(amount, false, GameplayResources::Source::Collected);
    audio().playCapped(GAMESounds::goldSound, GAMESounds::CAPPED_ID);
}

void GoldScript::collectCoin() {
    addGold();
    vanish();
}

void GemScript::describe(Type<GemScript>& type) {
    type.field("gemValue", &GemScript::gemValue).inherit<MoneyPickup>();
}

// Like addGold(), it leaves the object in place.
void GemScript::addGems() const {
    GameplayResources::Instance()->addGems(gemValue, true, GameplayResources::Source::None);
}

void GemScript::collectGem() {
    addGems();
    vanish();
}

}  // namespace qm
