/*
 * Gives the physics tests a sandbox with a floor, a component that logs notices, and a matcher for
 * vectors. The floor is loaded by the base constructor, so whatever a derived fixture or a test
 * loads is added to it.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "support/sandbox.h"

namespace qm {

/// Writes down the notices that reach its object, as in "enter Floor".
class NoticeLog : public Component {
public:
    // Hands over the lines and leaves the log empty. The counts, the normal and the velocity are
    // not reset.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    Vec3 relativeVelocity{0};
    Vec3 normal{0};
    int stays = 0;
    int contactStays = 0;

private:
    void onCollisionEnter(const Collision& collision) override {
        lines.push_back("enter " + collision.collider.object().name());
        relativeVelocity = collision.relativeVelocity;
        normal = collision.normal;
    }
    void onCollisionStay(const Collision&) override { ++contactStays; }
    void onCollisionExit(const Collision& collision) override {
        lines.push_back("exit " + collision.collider.object().name());
    }
    void onTriggerEnter(Collider& other) override { lines.push_back("in " + other.object().name()); }
    void onTriggerStay(Collider& other) override { ++stays; }
    void onTriggerExit(Collider& other) override { lines.push_back("out " + other.object().name()); }

    std::vector<std::string> lines;
};

/// A large floor whose top is at height 0.
class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() { game.load("- {name: Floor, layer: Ground, at: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}"); }

    static Body& body(std::string_view name) { return componentOn<Body>(name); }
    // Adds a new log at each call, so call it once for an object and keep the reference.
    static NoticeLog& watch(std::string_view name) { return *objectNamed(name).add<NoticeLog>(); }

    /// Frames of exactly one step each.
    static void steps(int count) {
        for (int i = 0; i < count; ++i) runtime().frame(0.02);
    }

    Sandbox game;
};

// The tolerance bounds the length of the difference, not each axis by itself.
MATCHER_P2(IsAbout, expected, tolerance, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace qm
