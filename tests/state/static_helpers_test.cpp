/*
 * Checks which messages SendCustomMessage() delivers, with a component that records the argument
 * of each call it gets.
 */
#include "state/static_helpers.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace qm {
namespace {

struct Doorbell : Component {
    static void describe(Type<Doorbell>& type) { type.method("ring", &Doorbell::ring); }
    void ring(Ref<Object> visitor) { visitors.push_back(visitor); }

    std::vector<Ref<Object>> visitors;
};

TEST(StaticHelpers, AMessageReachesOnlyAnActiveReceiver) {
    Sandbox game;
    const Ref<Object> dog = Object::create("Dog");
    const Ref<Object> house = Object::create("House");
    const Ref<Object> door = Object::create("Door", house);
    const Ref<Doorbell> bell = door->add<Doorbell>();

    StaticHelpers::SendCustomMessage(door, "ring", dog);
    // Doorbell registers only ring, so this name, the empty one and the null receiver are passed
    // over without an error.
    StaticHelpers::SendCustomMessage(door, "knock", dog);
    StaticHelpers::SendCustomMessage(door, "", dog);
    StaticHelpers::SendCustomMessage(nullptr, "ring", dog);
    // Switching off the parent is enough to silence the door, so only the first call is recorded.
    house->setActive(false);
    StaticHelpers::SendCustomMessage(door, "ring", dog);
    EXPECT_EQ(bell->visitors, std::vector{dog});
}

}  // namespace
}  // namespace qm
