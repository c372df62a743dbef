#pragma once

#include <gtest/gtest.h>

#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "flow/scoring/point_controller.h"
#include "platform/physics/body.h"
#include "support/level_visit.h"

namespace qm {

/// A level with some furniture on a bare floor, in free play. The dog stands at the origin and faces along z.
class Playground : public LevelVisit {
public:
    explicit Playground(const std::string& furniture = "", const std::string& level = "House_0_0")
        : LevelVisit(furniture) {
        visit(level);
    }

    void visit(const std::string& level = "House_0_0") {
        enter(level);
        waitUntil("the dog is free", [this] { return dogIsFree(); });
    }

    Object& dog() const { return *componentOn<MovementController>("MovementController").playerObject; }
    bool dogIsFree() const { return MoveState::Instance()->currentMoveState == MoveState::moveState::Walk; }
    void putDog(Vec3 position) {
        dog().setPosition(position);
        dog().get<Body>()->setVelocity(Vec3(0));
        wait(0.1);
    }
    int points() const { return PointController::Instance()->Points(); }
};

}  // namespace qm
