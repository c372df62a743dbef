#pragma once

#include <cstdint>

namespace qm {

/// The runtime's clocks, in seconds. They only advance by what `Runtime::frame` is given, and run on across scenes.
class Time {
public:
    static constexpr float PHYSICS_STEP = 0.02f;

    /// Game time, which the scale slows down.
    static double now() { return state.now; }
    /// The game time that this frame covers; within a physics step, that step's.
    static float delta() { return state.inPhysicsStep ? PHYSICS_STEP : state.delta; }
    static double sinceSceneLoad() { return state.now - state.sceneLoadedAt; }

    /// Real time since start-up, whatever the scale.
    static double real() { return state.real; }
    static float realDelta() { return state.realDelta; }

    static float scale() { return state.scale; }
    static void setScale(float scale) { state.scale = scale > 0 ? scale : 0; }

    static std::uint64_t frame() { return state.frame; }
    static bool inPhysicsStep() { return state.inPhysicsStep; }
    /// How far game time is between the last physics step and the next, from 0 to 1.
    static float physicsBlend() { return static_cast<float>(state.owedToPhysics) / PHYSICS_STEP; }

    /// Whether a clock has come to a moment, forgiving the rounding in a sum of frame times.
    static bool reached(double clock, double moment) { return clock + 1e-9 >= moment; }

private:
    friend class Runtime;

    struct State {
        double now = 0;
        double real = 0;
        double sceneLoadedAt = 0;
        double owedToPhysics = 0;
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        std::uint64_t frame = 0;
        bool inPhysicsStep = false;
    };
    static State state;
};

inline Time::State Time::state;

}  // namespace qm
