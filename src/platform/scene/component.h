#pragma once

#include <array>
#include <bit>
#include <exception>
#include <functional>
#include <string>

#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/time.h"

namespace qm {

class CloneMap;
class Collider;
struct Collision;

/// Tells one method from another, to cancel its timed calls or to look up its name.
class MethodKey {
public:
    template <class Method>
    requires std::is_member_function_pointer_v<Method> MethodKey(Method method) : bits(std::bit_cast<Bits>(method)) {}

    bool operator==(const MethodKey&) const = default;

private:
    using Bits = std::array<std::uintptr_t, 2>;
    Bits bits;
};

/// A piece of behaviour or data on an object. A type with authored fields, or with methods that data calls by name,
/// lists them in `static void describe(Type<T>&)`; define that in the .cpp file, with "platform/scene/type.h".
class Component : public Entity {
public:
    virtual ~Component() = default;

    Object& object() const { return *owner; }
    const TypeInfo& type() const { return *typeInfo; }
    /// The first `T` on the same object.
    template <class T>
    Ref<T> sibling() const {
        return owner->get<T>();
    }
    /// This component as a `T`, or empty: what `Ref::as` gives, but each type of component is only tested once.
    template <class T>
    Ref<T> as() {
        return Object::cast<T>(*this);
    }

    bool enabled() const { return switchedOn; }
    void setEnabled(bool enable);
    /// Created, enabled and on an active object: between `onEnable` and `onDisable`.
    bool running() const { return isRunning; }
    bool created() const { return isCreated; }

    /// Removes this component, not its object, at the end of the frame.
    void destroy();
    /// Whether it, or an object above it, goes at the end of this frame.
    bool doomed() const { return isDoomed || owner->doomed(); }

    // Timed calls count game time, stack, and also come while the component is disabled or its object inactive.

    template <class T, class Result>
    void invoke(Result (T::*method)(), double delay) {
        schedule(method, bind(method), delay, ONCE);
    }
    /// At most one call a frame.
    template <class T, class Result>
    void invokeRepeating(Result (T::*method)(), double delay, double period) {
        schedule(method, bind(method), delay, period > 0 ? period : 0);
    }
    void cancelInvoke(MethodKey method);
    void cancelInvoke();
    bool isInvoking(MethodKey method) const;
    bool isInvoking() const;

    // A routine runs at once to its first wait. It ends with its component, or when the object is deactivated; on an
    // inactive object it does not start. One that stops itself runs on to its next wait.

    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    bool isRoutineRunning(RoutineId id) const;

    /// Runs `work` on this component's behalf: an exception is logged under its name, and the game goes on.
    template <class Work>
    void guarded(Work&& work) {
        try {
            work();
        } catch (const std::exception& problem) {
            reportFailure(problem);
        }
    }
    /// Wraps a callback for a later reply, so that it does nothing once this component is gone.
    template <class Callback>
    auto whileAlive(Callback callback) {
        return [self = Ref<Component>(this), callback = std::move(callback)](auto&&... arguments) {
            if (self) self->guarded([&] { callback(std::forward<decltype(arguments)>(arguments)...); });
        };
    }

    // What the runtime calls. Override these privately.

    /// Once, when the object is first active, whether or not the component is enabled. Authored fields are set.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first step, and after the creation of everything that was loaded with it.
    virtual void onStart() {}
    // The three steps cost nothing unless they are overridden: these defaults take the component off their list.
    virtual void onPhysicsStep() { skips[PHYSICS_STEP] = true; }
    virtual void onFrame() { skips[FRAME] = true; }
    virtual void onLateFrame() { skips[LATE_FRAME] = true; }
    virtual void onDisable() {}
    /// Only after `onCreate`. Everything that goes in the same frame is still there.
    virtual void onDestroy() {}

    // Notices reach every created component of an active object, disabled ones too.
    virtual void onCollisionEnter(const Collision& collision) {}
    /// One for every contact in every step, so the default marks the component as one that does not listen.
    virtual void onCollisionStay(const Collision& collision) { hearsCollisionStays = false; }
    virtual void onCollisionExit(const Collision& collision) {}
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    /// After a new scene's creation steps and before its start steps; not for an additive load.
    virtual void onSceneLoaded() {}
    virtual void onApplicationPause(bool paused) {}
    virtual void onApplicationQuit() {}
    virtual void onLayerChanged() {}
    /// The object, or one above it, has a new parent.
    virtual void onParentChanged() {}

    /// After `watchTransform`: the object, or one above it, is being moved, turned or scaled. Only take note here;
    /// read and change the scene later.
    virtual void onMoved() {}
    /// On a fresh copy before its creation, for state that is not in described fields.
    virtual void onCloned(const Component& original, const CloneMap& copies) {}
    /// Run by the bake on loaded data that is never created: throw to say what is wrong. A prefab is also checked on
    /// its own, so leave alone what an instance may still fill in.
    virtual void validate() const {}

protected:
    /// Asks for `onMoved`.
    void watchTransform();

private:
    friend class Object;
    friend class Runtime;

    enum Step { PHYSICS_STEP, FRAME, LATE_FRAME, STEP_COUNT };
    static constexpr double ONCE = -1;

    template <class T, class Result>
    std::function<void()> bind(Result (T::*method)()) {
        return [self = static_cast<T*>(this), method] { (self->*method)(); };
    }
    void schedule(MethodKey method, std::function<void()> call, double delay, double period);
    /// Brings creation and enabling in line with the switches.
    void refresh();
    void reportFailure(const std::exception& problem) const;

    Object* owner = nullptr;
    const TypeInfo* typeInfo = nullptr;
    std::size_t typeSerial = 0;  // that of `typeInfo`, within reach of the searches by class
    std::array<bool, STEP_COUNT> skips{};
    bool switchedOn = true;
    bool isCreated = false;
    bool isRunning = false;
    bool isStarted = false;
    bool isDoomed = false;
    bool isFinished = false;
    bool watchesTransform = false;
    bool hearsCollisionStays = true;
};

}  // namespace qm
