#pragma once

#include <string>

#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "economy/catalogue/character_data.h"
#include "platform/physics/body.h"
#include "support/input_feed.h"
#include "support/sandbox.h"

namespace qm {

class Animation;

/// The shipped starter dog, rig and controls on a bare floor. The dog stands at the origin, faces along z and is free
/// to move.
class Yard : public Sandbox {
public:
    /// `furniture` is written as in a scene file.
    explicit Yard(const std::string& furniture = "", EngineOptions options = {});

    Object& dog() const { return *player; }
    Body& body() const { return *player->get<Body>(); }
    Animation& clips() const;
    /// The clip with the greatest share in the dog's pose.
    std::string showing() const;
    float groundSpeed() const;
    /// Runs on for a while, and returns the greatest height that the dog reached.
    float peakWithin(Seconds duration);

    CharacterData& entry() const;
    MoveState& state() const { return *MoveState::Instance(); }
    MovementController& controller() const { return componentOn<MovementController>("MovementController"); }
    Object& camera() const { return objectNamed("3rdPersonCamera"); }

private:
    Ref<Object> player;
};

}  // namespace qm
