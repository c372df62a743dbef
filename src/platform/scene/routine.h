#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace qm {

/// Names a started routine, to stop it. The default names none.
enum class RoutineId : std::uint64_t {};

/// What a routine waits for. Get one from the functions below, and `co_await` it.
struct Wait {
    enum class For { NextFrame, GameTime, RealTime, PhysicsStep, EndOfFrame };
    For what = For::NextFrame;
    double duration = 0;
};

inline Wait nextFrame() {
    return {Wait::For::NextFrame};
}
/// Game time: waits out a pause.
inline Wait seconds(double duration) {
    return {Wait::For::GameTime, duration};
}
inline Wait realSeconds(double duration) {
    return {Wait::For::RealTime, duration};
}
/// Until after the next physics step.
inline Wait nextPhysicsStep() {
    return {Wait::For::PhysicsStep};
}
/// Until this frame has been drawn.
inline Wait endOfFrame() {
    return {Wait::For::EndOfFrame};
}

/// A coroutine that `Component::startRoutine` runs across frames. It can `co_await` a `Wait` or another `Routine`.
/// Take its parameters by value: it outlives its caller.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    /// Runs to the next wait or to the end, and throws what the routine throws.
    void resume();
    bool done() const { return frame.done(); }
    const Wait& waitingFor() const;

private:
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Routine::promise_type {
    struct AwaitInner {
        Routine& inner;
        promise_type& outer;

        bool await_ready() const {
            inner.resume();
            return inner.done();
        }
        void await_suspend(Frame) const { outer.inner = &inner; }
        void await_resume() const {}
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    AwaitInner await_transform(Routine&& routine) { return {routine, *this}; }

    Wait wait;
    Routine* inner = nullptr;  // lives in this routine's frame while it is awaited
    std::exception_ptr failure;
};

}  // namespace qm
