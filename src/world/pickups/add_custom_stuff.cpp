/*
 * Gives the player an accessory, either on touch or through the registered method. Depending on
 * its flags, addStuff() dresses the dog, unlocks the item for good, or does both, then reports the
 * use to a RandomSpawner on the parent and plays the sound.
 */
#include "world/pickups/add_custom_stuff.h"

#include "economy/dressing/stuff_initializer.h"
#include "economy/wallet/gameplay_resources.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"
#include "world/pickups/random_spawner.h"
#include "world/sounds/character_sounds.h"

namespace qm {

void AddCustomStuff::describe(Type<AddCustomStuff>& type) {
    type.field("rewardToGive", &AddCustomStuff::rewardToGive)
        .field("isInstant", &AddCustomStuff::isInstant)
        .field("isUnlocking", &AddCustomStuff::isUnlocking)
        .field("isSelecting", &AddCustomStuff::isSelecting)
        .field("stuffInitializer", &AddCustomStuff::stuffInitializer)
        .field("useTrigger", &AddCustomStuff::useTrigger)
        .field("destroyOnCollision", &AddCustomStuff::destroyOnCollision)
        .field("triggerMask", &AddCustomStuff::triggerMask)
        .field("playSound", &AddCustomStuff::playSound)
        .field("sound", &AddCustomStuff::sound)
        .method("addStuff", &AddCustomStuff::addStuff);
}

void AddCustomStuff::onTriggerEnter(Collider& other) {
    // The doomed() test stops a second touch in the same frame from paying again. Without
    // destroyOnCollision, each new entry hands the item out once more.
    if (!useTrigger || doomed() || !triggerMask.contains(other.object().layer())) return;
    addStuff();
    if (destroyOnCollision) object().destroy();
}

void AddCustomStuff::addStuff() {
    // Another kind of reward ends the call here, before the spawner is told or a sound is played.
    if (rewardToGive.type != RewardData::RewardType::Stuff) return;
    if (isInstant && stuffInitializer) putOn();
    // isSelecting has an effect only along with this flag, as unlock() is where it is read.
    if (isUnlocking) unlock();

    const Ref<Object> parent = object().parent();
    if (const auto spawner = parent ? parent->get<RandomSpawner>() : nullptr) spawner->addUsedCount(1);
    if (playSound && sound) CharacterSounds::playCustomSound(*sound, object().position());
}

void AddCustomStuff::putOn() {
    switch (rewardToGive.stuffType) {
        case PrefsKeys::StuffType::Hat: return stuffInitializer->initializeHat(rewardToGive.stuffIndex);
        case PrefsKeys::StuffType::Glasses: return stuffInitializer->initializeGlasses(rewardToGive.stuffIndex);
        case PrefsKeys::StuffType::Collar: return stuffInitializer->initializeCollar(rewardToGive.stuffIndex);
        // Other kinds of accessory are not put on, but can still be unlocked.
        default: return;
    }
}

void AddCustomStuff::unlock() {
    // Only an item that the player does not get to see on the dog is announced by a popup.
    if (!isInstant && !isSelecting) {
        return GameplayResources::Instance()->addReward(rewardToGive, PrefsKeysMain::ResourcesSource::None, false,
                                                        false);
    }
    // Reached when the item is worn at once or selected: it is stored directly, without going
    // through the wallet.
    rewardToGive.storeStuffUnlocked();
    if (isSelecting) PrefsKeys::setSelectedStuff(rewardToGive.stuffType, rewardToGive.stuffIndex);
}

}  // namespace qm
