/*
 * Keeps a tree of objects below one unnamed stage that the runtime holds: parents own their
 * children and components, and the plain pointer `above` leads back up. Two things flow down this
 * tree. Activity is worked out at once when a switch or a parent changes, and components hear of
 * it only afterwards. World poses are only marked stale by the setters and are computed when next
 * read, from the top down. `destroy` merely marks an object and queues it with the runtime, so
 * until it is freed it can still be reached.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/scene/runtime.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

/// Destroys its object after a delay.
class Fuse : public Component {
public:
    void burnOut() { object().destroy(); }
};

// Leaves an axis as it is where the divisor is 0, so that no infinity or NaN gets into a pose: (6,
// 6, 6) by (2, 0, 3) gives (3, 6, 2).
Vec3 safeDivide(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0) value[axis] /= divisor[axis];
    }
    return value;
}

}  // namespace

// Defined here because the header only declares `Component`, and destroying the owned components
// needs the whole class.
Object::~Object() = default;

Object& Object::stage() {
    return *runtime().stage;
}

Ref<Object> Object::create(std::string name, Ref<Object> parent) {
    return (parent ? *parent : stage()).addChild(std::move(name));
}

// Goes depth first: a child is tested before those below it, and these before its next sibling. A
// child that is skipped hides its whole subtree.
template <class Test>
Object* Object::firstBelow(const Test& test, Inactive inactive) const {
    for (const auto& child : ownChildren) {
        if (!child->isSearched(inactive)) continue;
        if (test(*child)) return child.get();
        if (Object* found = child->firstBelow(test, inactive)) return found;
    }
    return nullptr;
}

Ref<Object> Object::find(std::string_view name, Inactive inactive) {
    return stage().firstBelow([name](const Object& o) { return o.ownName == name && !o.doomed(); }, inactive);
}

Ref<Object> Object::findWithTag(std::string_view tag) {
    return stage().firstBelow([tag](const Object& o) { return o.ownTag == tag && !o.doomed(); }, Inactive::Skip);
}

// Finds doomed objects too, unlike `find`.
Ref<Object> Object::findBelow(std::string_view name) const {
    return firstBelow([name](const Object& o) { return o.ownName == name; }, Inactive::Include);
}

std::string Object::path() const {
    return parent() ? above->path() + "/" + ownName : ownName;
}

void Object::setLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("a layer is a number from 0 to 31");
    if (std::exchange(ownLayer, layer) != layer) notify(&Component::onLayerChanged);
}

void Object::setActive(bool active) {
    if (std::exchange(switchedOn, active) != active) refreshActivity({this});
}

// Works in two passes, because a component's `refresh` may run code that looks at other objects:
// by then the whole hierarchy has its new activity. That code may also change activity again, so
// `isActive` is read afresh for each component.
void Object::refreshActivity(const std::vector<Object*>& tops) {
    std::vector<Ref<Component>> affected;
    for (Object* top : tops) top->updateActivity(affected);
    for (const Ref<Component>& component : affected) {
        if (!component->object().isActive) component->stopAllRoutines();
        component->refresh();
    }
}

void Object::updateActivity(std::vector<Ref<Component>>& affected) {
    const bool active = switchedOn && above->isActive;
    // Where the result stays the same, nothing below can change either. Switching on an object
    // under an inactive parent therefore ends here.
    if (std::exchange(isActive, active) == active) return;
    for (const auto& component : ownComponents) affected.emplace_back(*component);
    for (const auto& child : ownChildren) child->updateActivity(affected);
}

void Object::destroy() {
    // The exchange queues an object once, however often it is destroyed. Those below it are not
    // marked: `doomed` finds out by climbing.
    if (!std::exchange(isDoomed, true)) runtime().doomedObjects.emplace_back(this);
}

void Object::destroyAfter(double delay) {
    getOrAdd<Fuse>()->invoke(&Fuse::burnOut, delay);
}

bool Object::doomed() const {
    return isDoomed || (above && above->doomed());
}

void Object::keepAcrossScenes() {
    root().isKept = true;
}

Ref<Object> Object::parent() const {
    // The stage is the one object with nothing above it, so a top object reports no parent and
    // `path` and `root` stop there.
    return above && above->above ? above : nullptr;
}

Object& Object::root() {
    return parent() ? above->root() : *this;
}

void Object::setParent(Ref<Object> parent, bool keepWorldPose) {
    Object& target = parent ? *parent : stage();
    if (&target == above) return;
    if (target.isSelfOrBelow(*this)) throw std::logic_error("'" + path() + "' cannot be put below itself");

    // Must come before the move, since the world values are still read through the old parent. A
    // world scale of 6 under a target scaled by 2 becomes a local 3.
    if (keepWorldPose) {
        local = {target.pointToLocal(position()), glm::conjugate(target.rotation()) * rotation(),
                 safeDivide(worldScale(), target.worldScale())};
    }
    moveUnder(target);
    // Activity is settled first, so that `onParentChanged` goes to the objects that are active
    // under the new parent.
    refreshActivity({this});
    for (const Ref<Object>& object : subtree(Inactive::Skip)) object->notify(&Component::onParentChanged);
}

bool Object::isSelfOrBelow(const Object& other) const {
    return this == &other || (above && above->isSelfOrBelow(other));
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> all;
    all.reserve(ownChildren.size());
    for (const auto& child : ownChildren) all.emplace_back(*child);
    return all;
}

std::vector<Ref<Object>> Object::subtree(Inactive inactive) {
    std::vector<Ref<Object>> all;
    collectSubtree(all, inactive);
    return all;
}

void Object::collectSubtree(std::vector<Ref<Object>>& all, Inactive inactive) {
    all.emplace_back(this);
    for (const auto& child : ownChildren) {
        if (child->isSearched(inactive)) child->collectSubtree(all, inactive);
    }
}

Object& Object::addChild(std::string name) {
    noteReshaped();
    Object& child = *ownChildren.emplace_back(new Object);
    child.ownName = std::move(name);
    child.above = this;
    // Its own switch starts on, so its activity is simply that of the parent.
    child.isActive = isActive;
    return child;
}

void Object::moveUnder(Object& parent) {
    // `detach` still needs the old `above`, both to find the owning pointer and to count the
    // change there, so `above` is replaced only afterwards.
    parent.ownChildren.push_back(detach());
    parent.noteReshaped();
    above = &parent;
    // Whatever is above a watched object must be watched too, or `markMoved` could stop at a stale
    // ancestor and never reach it.
    if (isWatched) parent.markWatched();
    markMoved();
}

std::unique_ptr<Object> Object::detach() {
    noteReshaped();
    const auto place = std::ranges::find(above->ownChildren, this, &std::unique_ptr<Object>::get);
    // Ownership is taken out before the erase, which would otherwise delete this object.
    std::unique_ptr<Object> self = std::move(*place);
    above->ownChildren.erase(place);
    return self;
}

bool Object::learnKind(const Component& component, Kinships& known, bool (*test)(const Component&)) {
    const std::size_t serial = component.typeSerial;
    // Serials index the table directly: a serial of 5 grows it to 6 entries, and types not yet
    // tested stay `Unknown`.
    if (serial >= known.size()) known.resize(serial + 1, Kinship::Unknown);
    known[serial] = test(component) ? Kinship::Is : Kinship::IsNot;
    return known[serial] == Kinship::Is;
}

// Does not wake the component, so that `add` can fill in its fields first.
Component& Object::attach(const TypeInfo& type) {
    noteReshaped();
    Component& component = *ownComponents.emplace_back(type.make());
    component.owner = this;
    component.typeInfo = &type;
    component.typeSerial = type.serial;
    return component;
}

void Object::noteReshaped() const {
    for (const Object* object = this; object; object = object->above) {
        if (object->shapeFollowed) {
            // Stops at the nearest followed object, so one call counts once even if several above
            // are followed.
            ++reshaped;
            return;
        }
    }
}

void Object::wake(Component& component) {
    component.refresh();
}

void Object::setLocalPosition(Vec3 position) {
    local.position = position;
    markMoved();
}

void Object::setLocalRotation(Quat rotation) {
    // Kept at unit length because the conjugate is used as the inverse, which holds only for unit
    // quaternions.
    local.rotation = glm::normalize(rotation);
    markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    local.scale = scale;
    markMoved();
}

void Object::setLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    local = {position, glm::normalize(rotation), scale};
    markMoved();
}

Quat Object::rotation() const {
    if (worldIsStale) updateWorld();
    return worldRotation;
}

Vec3 Object::worldScale() const {
    return above ? above->worldScale() * local.scale : local.scale;
}

const Mat4& Object::worldMatrix() const {
    if (worldIsStale) updateWorld();
    return world;
}

void Object::setPosition(Vec3 position) {
    // Needs something above, which for a top object is the stage; the stage itself cannot be
    // placed this way.
    setLocalPosition(above->pointToLocal(position));
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(glm::conjugate(above->rotation()) * rotation);
}

void Object::setPose(Vec3 position, Quat rotation) {
    setLocalPose(above->pointToLocal(position), glm::conjugate(above->rotation()) * rotation, local.scale);
}

void Object::lookAt(Vec3 target, Vec3 upwards) {
    const Vec3 direction = normalized(target - position());
    if (direction != Vec3(0)) setRotation(lookRotation(direction, upwards));
}

void Object::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = rotationAround(axis, degrees);
    setPose(point + turn * (position() - point), turn * rotation());
}

// Undoes the poses from the top down, each in the order move, turn, scale. Under an unturned top
// object at x = 10 with scale 2, a world x of 16 becomes (16 - 10) / 2 = 3.
Vec3 Object::pointToLocal(Vec3 point) const {
    if (!above) return point;
    // Step by step rather than through an inverse matrix, which a scale of 0 would fill with NaN.
    return safeDivide(glm::conjugate(local.rotation) * (above->pointToLocal(point) - local.position), local.scale);
}

bool Object::hearsCollisionStays() const {
    return isActive && std::ranges::any_of(ownComponents, [](const auto& component) {
               return component->created() && component->hearsCollisionStays;
           });
}

void Object::markMoved() {
    // Below a stale object everything is stale already.
    if (std::exchange(worldIsStale, true) && !isWatched) return;
    if (isWatched) {
        for (const auto& component : ownComponents) {
            if (component->watchesTransform) component->onMoved();
        }
    }
    for (const auto& child : ownChildren) child->markMoved();
}

void Object::markWatched() {
    for (Object* object = this; object && !object->isWatched; object = object->above) object->isWatched = true;
}

void Object::updateWorld() const {
    world = composeMatrix(local.position, local.rotation, local.scale);
    worldRotation = local.rotation;
    if (above) {
        // `worldMatrix` also brings the parent's `worldRotation` up to date, so it has to be
        // called before the next line reads that field.
        world = above->worldMatrix() * world;
        worldRotation = above->worldRotation * worldRotation;
    }
    worldIsStale = false;
}

void Object::sendMessage(std::string_view method) {
    sendMessage(method, Value());
}

void Object::sendMessage(std::string_view method, const Value& argument) {
    if (!isActive) return;
    // Walks a copy, so handlers may add components. Activity is checked only once: unlike with
    // `notify`, a handler that switches the object off does not keep the message from the rest.
    for (const Ref<Component>& component : getAll()) {
        if (const Method* handler = component->type().findMethod(method)) {
            component->guarded([&] { handler->call(*component, {&argument, 1}); });
        }
    }
}

void Object::sendMessageUp(std::string_view method) {
    sendMessageUp(method, Value());
}

void Object::sendMessageUp(std::string_view method, const Value& argument) {
    // The parent is read after the handlers have run, so one that moves the object also redirects
    // the message.
    for (Ref<Object> object = this; object; object = object->parent()) object->sendMessage(method, argument);
}

void Object::sendMessageDown(std::string_view method) {
    sendMessageDown(method, Value());
}

void Object::sendMessageDown(std::string_view method, const Value& argument) {
    for (const Ref<Object>& object : subtree(Inactive::Skip)) object->sendMessage(method, argument);
}

bool Object::understands(std::string_view method) const {
    return std::ranges::any_of(ownComponents, [method](const auto& c) { return c->type().findMethod(method); });
}

}  // namespace qm
