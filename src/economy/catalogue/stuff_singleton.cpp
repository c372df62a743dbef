/*
 * Keeps four parallel lists of accessories and moves their stored state to and from PrefsKeys. A
 * table of kinds ties each type to its item list and its list of hidden numbers, so that one loop
 * serves them all. Items get their type and number on creation, which must come before saving, as
 * a save passes on just those parameters.
 */
#include "economy/catalogue/stuff_singleton.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/singleton.h"

namespace qm {

namespace {

using StuffType = PrefsKeys::StuffType;

struct Kind {
    StuffType type;
    const char* label;
    // Pointers to members name a list without an object; `this->*kind.items` picks the list of the
    // catalogue at hand.
    std::vector<StuffData> StuffSingleton::*items;
    std::vector<int> StuffSingleton::*hidden;
};

// A new kind of accessory needs a row here, or loading, saving and lookup will pass it by.
constexpr std::array KINDS{
    Kind{StuffType::Hat, "Hats", &StuffSingleton::hats, &StuffSingleton::HATS_notVissibleByDefault},
    Kind{StuffType::Collar, "Collars", &StuffSingleton::collars, &StuffSingleton::COLLARS_notVissibleByDefault},
    Kind{StuffType::Shoes, "Shoes", &StuffSingleton::shoes, &StuffSingleton::SHOES_notVissibleByDefault},
    Kind{StuffType::Glasses, "Glasses", &StuffSingleton::glasses, &StuffSingleton::GLASSES_notVissibleByDefault},
};

const Kind* findKind(StuffType type) {
    const auto kind = std::ranges::find(KINDS, type, &Kind::type);
    // The pointer leads into the static table, so it stays valid after the call. Null stands for a
    // type without a row, such as Character.
    return kind == KINDS.end() ? nullptr : &*kind;
}

}  // namespace

void StuffSingleton::describe(Type<StuffSingleton>& type) {
    type.field("hats", &StuffSingleton::hats)
        .field("collars", &StuffSingleton::collars)
        .field("shoes", &StuffSingleton::shoes)
        .field("glasses", &StuffSingleton::glasses)
        .field("HATS_notVissibleByDefault", &StuffSingleton::HATS_notVissibleByDefault)
        .field("COLLARS_notVissibleByDefault", &StuffSingleton::COLLARS_notVissibleByDefault)
        .field("SHOES_notVissibleByDefault", &StuffSingleton::SHOES_notVissibleByDefault)
        .field("GLASSES_notVissibleByDefault", &StuffSingleton::GLASSES_notVissibleByDefault);
}

Ref<StuffSingleton> StuffSingleton::Instance() {
    const Ref<StuffSingleton> catalogue = findOrCreateSingleton<StuffSingleton>();
    catalogue->object().keepAcrossScenes();
    return catalogue;
}

void StuffSingleton::onCreate() {
    // An entry's place says what it is, so data need not.
    for (const Kind& kind : KINDS) {
        int number = 0;
        for (StuffData& item : this->*kind.items) {
            item.prefsParams.type = kind.type;
            item.prefsParams.number = number++;
        }
    }
}

std::span<StuffData> StuffSingleton::itemsOf(StuffType stuffType) {
    const Kind* kind = findKind(stuffType);
    // The span looks straight into the list, so changes made through it reach the catalogue.
    // Adding or removing items can leave it dangling.
    return kind ? this->*kind->items : std::span<StuffData>();
}

StuffData* StuffSingleton::find(StuffType stuffType, int number) {
    const std::span<StuffData> items = itemsOf(stuffType);
    return number >= 0 && number < std::ssize(items) ? &items[number] : nullptr;
}

void StuffSingleton::loadStuffFromPrefs(int number, std::span<StuffData> list, StuffType stuffType,
                                        bool vissibleByDefault) {
    // -1 stands for no item and is skipped silently; other numbers outside the list are logged.
    if (number == -1) return;
    if (number < 0 || number >= std::ssize(list)) return logWarning("Stuff.loadHatFromPrefs : index is out of range");
    StuffParams& params = list[number].prefsParams;
    params.load(stuffType, number);
    // Must follow the load, which brings in the unlocked flag. An item hidden by default gets
    // visible = true once unlocked, and false before that, whatever the store held.
    params.visible = vissibleByDefault || params.unlocked;
    PrefsKeys::saveStuff(params);
}

void StuffSingleton::loadDataFromPrefs() {
    for (const Kind& kind : KINDS) {
        for (int number = 0; number < std::ssize(this->*kind.items); ++number) {
            // With 3 in the hidden list, item 3 goes in as not visible by default and shows up
            // only when unlocked. A number listed twice changes nothing.
            const bool hidden = std::ranges::count(this->*kind.hidden, number) > 0;
            loadStuffFromPrefs(number, this->*kind.items, kind.type, !hidden);
        }
    }
}

void StuffSingleton::saveStuffPrefs(int number, StuffType stuffType) {
    if (const StuffData* item = find(stuffType, number)) {
        PrefsKeys::saveStuff(item->prefsParams);
    } else if (const Kind* kind = findKind(stuffType)) {
        // A type that is no accessory finds no row either, and then the call does nothing, without
        // a warning.
        logWarning("{}.loadHatFromPrefs : index is out of range", kind->label);
    }
}

void StuffSingleton::saveAllStuff() {
    for (const Kind& kind : KINDS) {
        // Writes the parameters as they are in memory, so items that were never loaded would
        // overwrite their stored state.
        for (const StuffData& item : this->*kind.items) PrefsKeys::saveStuff(item.prefsParams);
    }
}

}  // namespace qm
