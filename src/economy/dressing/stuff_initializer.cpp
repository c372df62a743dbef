/*
 * Dresses a dog model by hanging copies of catalogue prefabs on its grips. The calls without a dog
 * number look up the chosen dog and pass it on to the sized versions, which find the item, take
 * the scale from the dog's catalogue entry and attach the piece. setPlayer has to come first,
 * since the grips are read from the model it sets. The name given to a piece marks its slot and is
 * how a later call finds what to remove.
 */
#include "economy/dressing/stuff_initializer.h"

#include "character/stats/character_stats.h"
#include "economy/catalogue/main_characters.h"
#include "economy/catalogue/stuff_singleton.h"
#include "economy/dressing/shoes_list.h"

namespace qm {

namespace {

using StuffType = PrefsKeys::StuffType;

int selectedDog() {
    return PrefsKeys::getSelectedStuff(StuffType::Character, 0);
}

const CharacterData& dog(int number) {
    return MainCharacters::Instance()->character(number);
}

/// Puts piece number `index` of an item on a grip, in place of what it held under that name.
void attach(Object& piece, std::size_t index, const StuffData& item, Object& grip, const char* name, Vec3 scale) {
    // This runs before the new piece joins the grip, so the piece can't remove itself. Children
    // with other names stay.
    for (const Ref<Object>& worn : grip.children()) {
        if (worn->name() == name) worn->destroy();
    }
    // Shifts the piece so that its center point lands on the grip. An item with one center point
    // corrects only piece 0, and pieces 1 to 3 sit at their own origin.
    const Vec3 center = index < item.CenterPoint.size() ? item.CenterPoint[index] : Vec3(0);
    piece.setParent(grip, false);
    piece.setLocalPose(-center, fromEuler(item.Rotation), scale);
    piece.setName(name);
}

Ref<Object> wear(const StuffData& item, Object& grip, const char* name, float scale) {
    const Ref<Object> piece = instantiate(item.Prefab);
    attach(*piece, 0, item, grip, name, Vec3(scale));
    return piece;
}

}  // namespace

void StuffInitializer::initializeStuff() {
    initializeHat(PrefsKeys::getSelectedStuff(StuffType::Hat));
    initializeGlasses(PrefsKeys::getSelectedStuff(StuffType::Glasses));
    initializeCollar(PrefsKeys::getSelectedStuff(StuffType::Collar));
    initializeShoes(PrefsKeys::getSelectedStuff(StuffType::Shoes));
}

// All five numbers are plain ints, in the order dog, collar, glasses, hat, shoes, so the compiler
// won't notice two that are swapped.
void StuffInitializer::initializeStaffWithNumber(int characterNr, int collarNr, int glassesNr, int hatNr, int shoesNr) {
    initializeCollar(collarNr, characterNr);
    initializeGlasses(glassesNr, characterNr);
    initializeHat(hatNr, characterNr);
    initializeShoes(shoesNr, characterNr);
}

void StuffInitializer::initializeHat(int index) {
    initializeHat(index, selectedDog());
}

void StuffInitializer::initializeGlasses(int index) {
    initializeGlasses(index, selectedDog());
}

void StuffInitializer::initializeCollar(int index) {
    initializeCollar(index, selectedDog());
}

void StuffInitializer::initializeShoes(int index) {
    initializeShoes(index, selectedDog());
}

void StuffInitializer::initializeHat(int index, int catIndex) {
    const StuffData* item = StuffSingleton::Instance()->find(StuffType::Hat, index);
    // The dog's scale is looked up only once the item is found, and `hat` keeps its old value
    // otherwise.
    if (item) hat = wear(*item, *stats->hatGrip, "hat", dog(catIndex).hatScale);
}

void StuffInitializer::initializeGlasses(int index, int catIndex) {
    const StuffData* item = StuffSingleton::Instance()->find(StuffType::Glasses, index);
    if (item) glasses = wear(*item, *stats->glassesGrip, "glasses", dog(catIndex).glassesScale);
}

void StuffInitializer::initializeCollar(int index, int catIndex) {
    const StuffData* item = StuffSingleton::Instance()->find(StuffType::Collar, index);
    if (item) collar = wear(*item, *stats->collarGrip, "collar", dog(catIndex).collarScale);
}

void StuffInitializer::initializeShoes(int index, int catIndex) {
    const StuffData* item = StuffSingleton::Instance()->find(StuffType::Shoes, index);
    if (!item) return;
    const Ref<Object> set = instantiate(item->Prefab);
    const ShoesList& shoes = *set->get<ShoesList>();
    const Vec3 left(dog(catIndex).shoesScale);
    // Right shoes are the left ones mirrored across x: a scale of 1.2 gives (1.2, 1.2, 1.2) on the
    // left and (-1.2, 1.2, 1.2) on the right.
    const Vec3 right = left * Vec3(-1, 1, 1);

    attach(*shoes.frontLeft, 0, *item, *stats->shoesFrontLeft, "shoe", left);
    attach(*shoes.frontRight, 1, *item, *stats->shoesFrontRight, "shoe", right);
    attach(*shoes.backLeft, 2, *item, *stats->shoesBackLeft, "shoe", left);
    attach(*shoes.backRight, 3, *item, *stats->shoesBackRight, "shoe", right);
    // By now the four pieces hang on the legs, so this removes only what is left of the prefab
    // copy.
    set->destroy();
}

}  // namespace qm
