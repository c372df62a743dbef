/*
 * Gives every entity a slot in a shared table and reuses slots, telling their successive users
 * apart by a generation.
 */
#include "platform/scene/ref.h"

#include <stdexcept>

#include "platform/scene/type.h"

namespace qm {

Entity::Entity() {
    if (freeSlots.empty()) {
        own.slot = static_cast<std::uint32_t>(generations.size());
        generations.push_back(0);
    } else {
        own.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    own.generation = generations[own.slot];
}

Entity::~Entity() {
    // Outdates old handles: after slot 3 goes from 0 to 1, {3, 0} reads as dead.
    ++generations[own.slot];
    freeSlots.push_back(own.slot);
}

void throwEmptyRef(const std::type_info& pointerType) {
    std::string name = className(pointerType);
    name.pop_back();
    throw std::logic_error("followed an empty reference to " + name);
}

}  // namespace qm
