#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace qm {

class Component;
class Value;
struct TypeInfo;
template <class T>
class Type;
template <class R>
class Record;

template <class T>
const TypeInfo& typeOf();

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

/// A thing in the scene: a name, a place in the hierarchy and in space, and the components that make it do something.
class Object final : public Entity {
public:
    ~Object();

    /// A new, empty, active object at its parent's origin.
    static Ref<Object> create(std::string name, Ref<Object> parent = {});

    // Scene-wide searches see active objects that are not about to be destroyed, in hierarchy order.
    static Ref<Object> find(std::string_view name, Inactive inactive = Inactive::Skip);
    static Ref<Object> findWithTag(std::string_view tag);
    template <class T>
    static std::vector<Ref<T>> findAll(Inactive inactive = Inactive::Skip);
    template <class T>
    static Ref<T> findFirst() {
        const std::vector<Ref<T>> all = findAll<T>();
        return all.empty() ? Ref<T>() : all.front();
    }

    const std::string& name() const { return ownName; }
    void setName(std::string name) { ownName = std::move(name); }
    /// "Room/Table/Vase", for messages.
    std::string path() const;
    const std::string& tag() const { return ownTag; }
    void setTag(std::string tag) { ownTag = std::move(tag); }
    /// From 0 to 31.
    int layer() const { return ownLayer; }
    void setLayer(int layer);

    /// Its own switch.
    bool activeSelf() const { return switchedOn; }
    /// Switched on, like everything above it.
    bool activeInHierarchy() const { return isActive; }
    void setActive(bool active);

    /// Removes it and all below it at the end of the frame.
    void destroy();
    /// The same after some game time.
    void destroyAfter(double delay);
    bool doomed() const;
    /// Keeps the top object of its hierarchy when another scene is loaded.
    void keepAcrossScenes();

    // The hierarchy.

    Ref<Object> parent() const;
    /// The top object of its hierarchy, which may be itself.
    Object& root();
    /// Stays where it is in the world, unless `keepWorldPose` is false: then its local values stay.
    void setParent(Ref<Object> parent, bool keepWorldPose = true);
    bool isSelfOrBelow(const Object& other) const;
    int childCount() const { return static_cast<int>(ownChildren.size()); }
    Object& child(int index) const { return *ownChildren.at(index); }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<Object>> children() const;
    /// This object and all below it, parents first.
    std::vector<Ref<Object>> subtree(Inactive inactive = Inactive::Include);
    /// The first object of that name at any depth below, active or not.
    Ref<Object> findBelow(std::string_view name) const;
    /// Asks that `reshapes` count the changes of shape at this object and below it.
    void followShape() { shapeFollowed = true; }
    /// Goes up whenever an object at or below one whose shape is followed gains or loses a child or a component, so
    /// that a walk that keeps the shape of a hierarchy can tell when to look again. Objects and components are freed
    /// only at the end of a frame, and only after they have been taken away, so what such a walk keeps stays alive for
    /// as long as this stays the same.
    static std::uint64_t reshapes() { return reshaped; }

    // Its place relative to the parent.

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localEulerAngles() const { return toEuler(local.rotation); }
    Vec3 localScale() const { return local.scale; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(Vec3 scale);
    void setLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    // Its place in the world.

    Vec3 position() const { return worldMatrix()[3]; }
    Quat rotation() const;
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    /// The product of the scales down to here: exact unless a turned child has an unevenly scaled parent.
    Vec3 worldScale() const;
    const Mat4& worldMatrix() const;
    Vec3 right() const { return rotation() * RIGHT; }
    Vec3 up() const { return rotation() * UP; }
    Vec3 forward() const { return rotation() * FORWARD; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    void setPose(Vec3 position, Quat rotation);
    /// Keeps its rotation when the target is where it stands.
    void lookAt(Vec3 target, Vec3 upwards = UP);
    /// Turns about its own axes.
    void rotate(Vec3 eulerDegrees) { setLocalRotation(local.rotation * fromEuler(eulerDegrees)); }
    /// Orbits an axis through a point, both in the world.
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    Vec3 pointToWorld(Vec3 point) const { return worldMatrix() * Vec4(point, 1); }
    Vec3 pointToLocal(Vec3 point) const;
    Vec3 directionToWorld(Vec3 direction) const { return rotation() * direction; }
    Vec3 directionToLocal(Vec3 direction) const { return glm::conjugate(rotation()) * direction; }

    // Components. A `T` to search for may be a base class or an interface.

    /// Runs the new component's creation at once when the object is active. Needs "platform/scene/type.h".
    template <class T>
    Ref<T> add() {
        return add<T>([](T&) {});
    }
    /// The same, after `setUp(T&)` has filled in its fields.
    template <class T, class SetUp>
    Ref<T> add(SetUp setUp) {
        T& component = static_cast<T&>(attach(typeOf<T>()));
        setUp(component);
        wake(component);
        return component;
    }
    template <class T>
    Ref<T> getOrAdd() {
        const Ref<T> present = get<T>();
        return present ? present : add<T>();
    }

    template <class T>
    Ref<T> get() const {
        for (const auto& component : ownComponents) {
            if (const Ref<T> found = cast<T>(*component)) return found;
        }
        return {};
    }
    template <class T = Component>
    std::vector<Ref<T>> getAll() const {
        std::vector<Ref<T>> all;
        collect(all);
        return all;
    }
    /// Calls `visit(T&)` for each of its components that is a `T`, without gathering them first. Those that a visit
    /// adds are not visited.
    template <class T, class Visit>
    void forEach(Visit visit) const {
        // NOLINTNEXTLINE(modernize-loop-convert): a visit that adds a component may move the vector
        for (std::size_t index = 0, count = ownComponents.size(); index < count; ++index) {
            if (T* const found = kindOf<T>(*ownComponents[index])) visit(*found);
        }
    }
    /// On this object, or else the first below it.
    template <class T>
    Ref<T> getInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = get<T>();
        for (auto child = ownChildren.begin(); !found && child != ownChildren.end(); ++child) {
            if ((*child)->isSearched(inactive)) found = (*child)->getInChildren<T>(inactive);
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> getAllInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> all;
        for (const Ref<Object>& object : subtree(inactive)) object->collect(all);
        return all;
    }
    /// On this object, or else the nearest above it.
    template <class T>
    Ref<T> getInParents() const {
        const Ref<T> found = get<T>();
        return found || !above ? found : above->getInParents<T>();
    }

    // Messages call the described methods of that name on every component of an active object, disabled ones too.
    // Nobody having one is no error.

    void sendMessage(std::string_view method);
    void sendMessage(std::string_view method, const Value& argument);
    /// To this object and those above it.
    void sendMessageUp(std::string_view method);
    void sendMessageUp(std::string_view method, const Value& argument);
    /// To this object and those below it.
    void sendMessageDown(std::string_view method);
    void sendMessageDown(std::string_view method, const Value& argument);
    bool understands(std::string_view method) const;

    /// Whether a notice of a contact that goes on reaches anything here that takes note of it.
    bool hearsCollisionStays() const;
    /// Whether a component here or below takes note of its moves.
    bool watched() const { return isWatched; }
    /// Gives a notice to every created component: `object.notify(&Component::onTriggerEnter, other)`.
    template <class C, class... Parameters, class... Arguments>
    void notify(void (C::*notice)(Parameters...), Arguments&&... arguments) {
        // Components stay until the frame ends, and those that a notice adds do not get it.
        for (std::size_t index = 0, count = ownComponents.size(); index < count && isActive; ++index) {
            C& component = *ownComponents[index];
            if (component.created()) component.guarded([&] { (component.*notice)(arguments...); });
        }
    }

private:
    friend class Assembly;
    friend class Component;
    friend class Runtime;

    struct Pose {
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
        Vec3 scale{1};
    };

    Object() = default;
    static Object& stage();

    /// For each type of component, by its serial, whether it is of one class that searches ask for. Searches run every
    /// frame, and a `dynamic_cast` that fails costs more than the rest of the search.
    enum class Kinship : signed char { Unknown, Is, IsNot };
    using Kinships = std::vector<Kinship>;

    template <class T>
    static Ref<T> cast(Component& component) {
        if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) {
            return Ref<T>(kindOf<T>(component));
        } else {
            return Ref<Component>(&component).template as<T>();
        }
    }
    /// The same as a plain pointer, for a component that an object holds and that is therefore alive: a visit over
    /// every component need not look each one up in the table of living entities, far from the rest in memory.
    template <class T>
    static T* kindOf(Component& component) {
        if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) {
            static Kinships known;
            const auto test = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
            return isKind(component, known, test) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }
    /// Only the first component of each type is put to the `test`. A template only so that it may read the component,
    /// which is not yet known here, in the callers' own code: the answer that is known already is asked for most.
    template <class C>
    static bool isKind(const C& component, Kinships& known, bool (*test)(const Component&)) {
        const std::size_t serial = component.typeSerial;
        if (serial < known.size() && known[serial] != Kinship::Unknown) return known[serial] == Kinship::Is;
        return learnKind(component, known, test);
    }
    static bool learnKind(const Component& component, Kinships& known, bool (*test)(const Component&));
    template <class T>
    void collect(std::vector<Ref<T>>& all) const {
        for (const auto& component : ownComponents) {
            if (const Ref<T> found = cast<T>(*component)) all.push_back(found);
        }
    }
    bool isSearched(Inactive inactive) const { return switchedOn || inactive == Inactive::Include; }
    template <class Test>
    Object* firstBelow(const Test& test, Inactive inactive) const;
    void collectSubtree(std::vector<Ref<Object>>& all, Inactive inactive);

    Object& addChild(std::string name);
    void moveUnder(Object& parent);
    std::unique_ptr<Object> detach();
    Component& attach(const TypeInfo& type);
    static void wake(Component& component);
    /// Brings activity in line with the switches in these hierarchies, and only then tells their components.
    static void refreshActivity(const std::vector<Object*>& tops);
    void updateActivity(std::vector<Ref<Component>>& affected);

    void markMoved();
    void markWatched();
    void updateWorld() const;
    /// Counts a change of the children or components here, if someone follows the shape of a hierarchy that has it.
    void noteReshaped() const;

    std::string ownName;
    std::string ownTag;
    Object* above = nullptr;  // for a top object, the runtime's unnamed stage
    std::vector<std::unique_ptr<Object>> ownChildren;
    std::vector<std::unique_ptr<Component>> ownComponents;
    static inline std::uint64_t reshaped = 0;
    bool shapeFollowed = false;

    Pose local;
    mutable Mat4 world{1};
    mutable Quat worldRotation = NO_ROTATION;
    mutable bool worldIsStale = true;
    bool isWatched = false;  // a component here or below wants `onMoved`

    int ownLayer = 0;
    bool switchedOn = true;
    bool isActive = false;
    bool isDoomed = false;
    bool isKept = false;
};

template <class T>
std::vector<Ref<T>> Object::findAll(Inactive inactive) {
    std::vector<Ref<T>> all;
    for (const Ref<Object>& object : stage().subtree(inactive)) {
        if (!object->doomed()) object->collect(all);
    }
    return all;
}

}  // namespace qm
