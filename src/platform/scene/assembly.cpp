/*
 * Builds trees of objects from data, or as copies of other objects, below a private root, the
 * workshop. `place` unfolds a node and its prefabs into layers, and `build` applies these from
 * first to last, so that later ones win. Component fields are only collected in `authored` at that
 * stage; `readFields` reads them once the whole tree stands, because `resolve` may look for
 * objects that were placed later. `bringToLife` comes last and moves the finished objects out of
 * the workshop.
 */
#include "platform/scene/assembly.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/scene/runtime.h"

namespace qm {
namespace {

// Counts nested calls of `place`, so plain children use it up as well as prefabs.
constexpr int DEEPEST_NESTING = 64;

/// The keys of an object that are not component types.
bool isObjectKey(std::string_view key) {
    // `addComponents` takes a key that is not listed here for a component type, so a new object
    // key must be added or it fails as an unknown component.
    constexpr std::string_view KEYS[] = {"name",     "tag",    "layer",  "active",  "at",     "yaw",
                                         "rotation", "scale",  "prefab", "with",    "params", "set",
                                         "without",  "repeat", "places", "children"};
    return std::ranges::find(KEYS, key) != std::end(KEYS);
}

/// Replaces each `$name` by its argument. The arguments still know the file that they were written in.
Node substitute(const Node& node, const Node& parameters, const Node& arguments) {
    // The parameter has to be the whole text: "$size" is replaced, "big $size" stays as it is.
    // Keys of maps are not replaced either, only their values.
    if (node.isText() && node.text().starts_with('$')) {
        const std::string_view name = std::string_view(node.text()).substr(1);
        if (!parameters.has(name)) throw node.error(fmt::format("unknown parameter '{}'", name));
        // Without an argument the value under `params` serves as the default.
        return arguments[name] ? arguments[name] : parameters[name];
    }
    if (node.isList()) {
        std::vector<Node> items;
        for (const Node& item : node.items()) items.push_back(substitute(item, parameters, arguments));
        return node.withItems(std::move(items));
    }
    if (node.isMap()) {
        std::vector<Node::Entry> entries;
        for (const auto& [key, value] : node.entries())
            entries.push_back({key, substitute(value, parameters, arguments)});
        return node.withEntries(std::move(entries));
    }
    return node;
}

/// Where the copies of an object go, as offsets and extra yaw: one, unless it has `places` or `repeat`.
std::vector<Vec4> placementsOf(const Node& node) {
    std::vector<Vec4> places;
    for (const Node& place : node["places"].items()) {
        // The fourth number, if given, is the extra yaw.
        places.push_back(place.items().size() == 4 ? place.toVec4() : Vec4(place.toVec3(), 0));
    }
    if (!node["places"]) places.emplace_back(0);

    const Node& repeat = node["repeat"];
    if (!repeat) return places;
    repeat.allowKeys({"count", "step"});
    const Vec3 step = repeat.at("step").toVec3();
    // A single number makes a row along the whole step: count 3 and step (2, 0, 1) give (0, 0, 0),
    // (2, 0, 1) and (4, 0, 2). Three numbers make a grid, where each axis of the step counts on
    // its own.
    const bool isRow = repeat.at("count").isText();
    const glm::ivec3 count = isRow ? glm::ivec3(repeat["count"].toInt(), 1, 1) : glm::ivec3(repeat["count"].toVec3());

    std::vector<Vec4> repeated;
    for (const Vec4& place : places) {
        for (int index = 0; index < count.x * count.y * count.z; ++index) {
            // x runs fastest, then z, then y. In a grid of (2, 3, 2), index 7 is cell (1, 1, 1): 7
            // % 2, 7 / 4 and 7 / 2 % 2. A count of 0 never gets here, so nothing is divided by
            // zero.
            const Vec3 cell(index % count.x, index / (count.x * count.z), index / count.x % count.z);
            // Each place gets the full repeat, so 2 places and a count of 3 make 6 copies. The
            // place's yaw is kept but does not turn the step.
            repeated.push_back(place + Vec4(step * (isRow ? Vec3(cell.x) : cell), 0));
        }
    }
    return repeated;
}

/// Whether "A/B" means this object: it is named B, and lies at any depth below an A that is at or below `top`.
bool matchesPath(const Object& object, std::string_view path, const Object* top) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
    if (object.name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    // `top` itself is tried as an ancestor and ends the climb; null climbs to the root. A failed
    // match further up does not end the search, since a higher ancestor of the same name may still
    // fit.
    for (const Object* step = &object; step != top && (step = step->parent().get());) {
        if (matchesPath(*step, path.substr(0, slash), top)) return true;
    }
    return false;
}

/// The one object at or below `top` that a path means; of several, the shallowest.
Object* searchFrom(Object& top, const Object* searched, const Node& reference, std::string_view path,
                   ReadContext::Filter accepts) {
    // Goes down level by level, so two matches are an error only if they are equally deep.
    for (std::vector<Object*> level{&top}; !level.empty();) {
        std::vector<Object*> below;
        Object* found = nullptr;
        for (Object* object : level) {
            // Ancestors are matched without a limit, so "Room/Door" finds a Door below `top` even
            // when Room is above it. The filter comes before the check for duplicates: an object
            // that it rejects does not make a name ambiguous.
            if (matchesPath(*object, path, nullptr) && (!accepts || accepts(*object))) {
                if (found)
                    throw reference.error(fmt::format("'{}' fits several objects, such as '{}'", path, found->path()));
                found = object;
            }
            for (int index = 0; index < object->childCount(); ++index) {
                // `searched` is the child whose subtree the caller has been through already.
                if (&object->child(index) != searched) below.push_back(&object->child(index));
            }
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

/// A component's data as a map, also when it gives only the first field.
std::vector<Node::Entry> fieldsOf(const Node& data, const TypeInfo& type) {
    if (!data || data.isMap()) return {data.entries().begin(), data.entries().end()};
    if (type.fields.empty()) throw data.error(fmt::format("{} has no fields", type.name));
    // With a first field `x`, the data `5` is read as `{x: 5}`.
    return {{data.withText(std::string(type.fields.front()->name)), data}};
}

/// A record's fields are overridden one by one; any other value as a whole.
Node merged(const Node& earlier, const Node& later) {
    if (!later) return earlier;
    if (!earlier.isMap() || !later.isMap()) return later;
    std::vector<Node::Entry> entries;
    // Records merge at any depth: `{a: 1, b: {c: 2}}` and then `{b: {d: 3}}` give `{a: 1, b: {c:
    // 2, d: 3}}`.
    for (const auto& [key, value] : earlier.entries()) entries.push_back({key, merged(value, later[key.text()])});
    for (const Node::Entry& entry : later.entries()) {
        if (!earlier.has(entry.key.text())) entries.push_back(entry);
    }
    return later.withEntries(std::move(entries));
}

bool isLeftOut(const std::string& type, std::span<const Node> laterLayers) {
    return std::ranges::any_of(laterLayers, [&](const Node& layer) {
        return std::ranges::any_of(layer["without"].items(), [&](const Node& name) { return name.text() == type; });
    });
}

const TypeInfo& typeNamed(const Node& name) {
    const TypeInfo* type = runtime().types().find(name.text());
    if (!type) throw name.error(fmt::format("unknown component '{}'", name.text()));
    return *type;
}

/// Gives a place in the data to an exception that has none.
template <class Work>
void blaming(const Node& place, const Work& work) {
    try {
        work();
    } catch (const DataError&) {
        // The error already names its place, which is more exact than the one known here.
        throw;
    } catch (const std::exception& problem) {
        throw place.error(fmt::format("{}: {}", place.text(), problem.what()));
    }
}

}  // namespace

Assembly::Assembly() : workshop(new Object) {}

void Assembly::addScene(const Node& objects) {
    // Must be set before the fields are read: `resolve` then treats each missing object as an
    // error and does not look on the stage.
    isWholeScene = true;
    for (const Node& node : objects.items()) place(node, *workshop);
    readFields();
}

Object& Assembly::addPrefab(const Prefab& prefab) {
    const Node blank;
    // The prefab takes the same way as one named in a scene. The node has neither `places` nor
    // `repeat`, so exactly one object is added, and it is the workshop's last child.
    place(blank.withEntries({{blank.withText("prefab"), blank.withText(prefab.name)}}), *workshop);
    readFields();
    return *workshop->ownChildren.back();
}

void Assembly::place(const Node& node, Object& parent) {
    if (!node) return;
    Recipe recipe;
    unfold(node, recipe);
    if (++depth > DEEPEST_NESTING) throw node.error("a prefab contains itself");
    for (const Vec4& placement : placementsOf(node)) {
        Object& object = parent.addChild(recipe.name);
        // `resolve` needs the prefabs of each object to know where a reference's search ends.
        if (!recipe.prefabs.empty()) instances[&object] = recipe.prefabs;
        build(object, recipe.layers);
        if (placement == Vec4(0)) continue;
        // The placement is added to the pose that the layers gave, so this must follow `build`:
        // `at` (1, 0, 0) and a place of (3, 0, 0) end at (4, 0, 0). The extra yaw is applied after
        // the object's own rotation.
        object.setLocalPose(object.localPosition() + Vec3(placement),
                            rotationAround(UP, placement.w) * object.localRotation(), object.localScale());
    }
    --depth;
}

// Appends the layers from the innermost base outwards: a node with prefab B, itself based on A,
// gives A, B, node.
void Assembly::unfold(const Node& node, Recipe& recipe) const {
    if (const Node& name = node["prefab"]) {
        const Library::Definition* prefab = runtime().library().findPrefab(name.text());
        if (!prefab) throw name.error(fmt::format("unknown prefab '{}'", name.text()));
        // The prefabs of one recipe form a single chain, so one that comes up twice would unfold
        // without end.
        if (std::ranges::count(recipe.prefabs, prefab)) throw name.error("a prefab is based on itself");
        recipe.prefabs.push_back(prefab);

        const Node& parameters = prefab->node["params"];
        // A misspelt argument is reported here; `substitute` would not notice it.
        for (const auto& [key, value] : node["with"].entries()) {
            if (!parameters.has(key.text())) {
                throw key.error(fmt::format("prefab '{}' has no parameter '{}'", name.text(), key.text()));
            }
        }
        unfold(parameters ? substitute(prefab->node, parameters, node["with"]) : prefab->node, recipe);
        // A prefab without a `name` is called by its prefab name, even if its base has a `name`.
        // The node's own `name`, read next, wins over both.
        if (!prefab->node["name"]) recipe.name = name.text();
    }
    if (node["name"]) recipe.name = node["name"].text();
    recipe.layers.push_back(node);
}

// Takes the layers by value, because `applyOverrides` appends those meant for this one object, and
// the other copies of the recipe must not get them.
void Assembly::build(Object& object, Layers layers) {
    applyOverrides(object, layers);
    for (const Node& layer : layers) applyProperties(object, layer);

    const std::size_t outerOverrides = overrides.size();
    // `applyOverrides` reads this stack from its end. Pushing the last layer first lets the first
    // layer's `set` apply first, then those of later layers, and those of outer objects at the
    // end, so the outermost wins.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        for (const Node::Entry& entry : (*layer)["set"].entries()) overrides.push_back({entry, &object});
    }

    addComponents(object, layers);
    // These children were made while the components were added. They are built without layers of
    // their own so that overrides reach them, and before the authored children are placed, which
    // would otherwise be built twice.
    for (const Ref<Object>& generated : object.children()) build(*generated, {});
    for (const Node& layer : layers) {
        for (const Node& child : layer["children"].items()) place(child, object);
    }

    // The overrides of this object hold only for what is below it. One that matched nothing is an
    // error, which catches misspelt paths.
    for (; overrides.size() > outerOverrides; overrides.pop_back()) {
        const Node& key = overrides.back().entry.key;
        if (!overrides.back().used) throw key.error(fmt::format("no '{}' below '{}'", key.text(), object.path()));
    }
}

void Assembly::applyOverrides(const Object& object, Layers& layers) {
    for (auto candidate = overrides.rbegin(); candidate != overrides.rend(); ++candidate) {
        if (!matchesPath(object, candidate->entry.key.text(), candidate->owner)) continue;
        // These keys have done their work in `place`, before the object was made, so an override
        // comes too late for them.
        for (const char* key : {"prefab", "with", "repeat", "places"}) {
            if (candidate->entry.value[key]) throw candidate->entry.key.error(fmt::format("'{}' cannot be set", key));
        }
        // The override becomes a full layer after the object's own: it can change components,
        // leave some out, add children and have a `set` itself.
        layers.push_back(candidate->entry.value);
        candidate->used = true;
    }
}

void Assembly::applyProperties(Object& object, const Node& layer) const {
    if (const Node& tag = layer["tag"]) object.setTag(tag.text());
    if (const Node& number = layer["layer"]) object.setLayer(runtime().readLayer(number));
    if (const Node& active = layer["active"]) object.setActive(active.toBool());
    if (const Node& at = layer["at"])
        object.setLocalPosition(at.items().size() == 2 ? Vec3(at.toVec2(), 0) : at.toVec3());
    if (const Node& yaw = layer["yaw"]) object.setLocalEulerAngles({0, yaw.toFloat(), 0});
    // Replaces the angles that `yaw` set in the same layer; the two do not add up.
    if (const Node& rotation = layer["rotation"]) object.setLocalEulerAngles(rotation.toVec3());
    if (const Node& scale = layer["scale"]) object.setLocalScale(scale.toVec3());
}

void Assembly::addComponents(Object& object, const Layers& layers) {
    // Entries from here on belong to this object; `mergeComponent` searches only these.
    const std::size_t first = authored.size();
    for (std::size_t index = 0; index < layers.size(); ++index) {
        // Looked up only so that an unknown name in `without` throws.
        for (const Node& name : layers[index]["without"].items()) typeNamed(name);
        for (const Node::Entry& entry : layers[index].entries()) {
            const std::string& key = entry.key.text();
            // A `without` strikes earlier layers, not its own. If layer 0 gives a type, layer 1
            // leaves it out and layer 2 gives it again, the object has it with the fields of layer
            // 2 alone.
            if (isObjectKey(key) || isLeftOut(key, std::span(layers).subspan(index + 1))) continue;
            mergeComponent(object, entry, first);
        }
    }
    // Waits until all layers are merged, so that `expand` sees the final fields.
    for (const Authored& part : std::span(authored).subspan(first)) {
        const TypeInfo::Expand expand = part.component->type().expand;
        if (expand) blaming(part.key, [&] { expand(object, part.key.withEntries(part.fields)); });
    }
}

void Assembly::mergeComponent(Object& object, const Node::Entry& entry, std::size_t firstAuthored) {
    const TypeInfo& type = typeNamed(entry.key);
    // A list of maps means several components of the type. Another list, such as `[1, 2, 3]`, is
    // the value of the first field of one component.
    const bool isSeveral = entry.value.isList() && !entry.value.items().empty() && entry.value.items()[0].isMap();

    // The n-th component of a type in one layer overrides the n-th that the object has so far.
    std::size_t next = 0;
    for (const Node& data : isSeveral ? entry.value.items() : std::span(&entry.value, 1)) {
        while (next < object.ownComponents.size() && &object.ownComponents[next]->type() != &type) ++next;
        Component* component =
            next < object.ownComponents.size() ? object.ownComponents[next].get() : &object.attach(type);
        ++next;

        // A component that was just attached has no entry yet, while one from an earlier layer has
        // its fields there to merge with.
        auto part =
            std::ranges::find(authored.begin() + firstAuthored, authored.end(), component, &Authored::component);
        if (part == authored.end()) part = authored.insert(part, {component});
        // Later errors then point to the last layer that gave the component.
        part->key = entry.key;
        const Node fields = merged(entry.key.withEntries(part->fields), entry.key.withEntries(fieldsOf(data, type)));
        part->fields.assign(fields.entries().begin(), fields.entries().end());
    }
}

void Assembly::readFields() {
    for (const Authored& part : authored) {
        // `resolve` starts its search from this object.
        reading = &part.component->object();
        for (const Node::Entry& field : part.fields) {
            // `enabled` is a switch of every component and no field of its type; without a value
            // it stays as it is.
            if (field.key.text() != "enabled") {
                blaming(field.key, [&] { part.component->type().fields.read(*part.component, field, *this); });
            } else if (field.value) {
                part.component->setEnabled(field.value.toBool());
            }
        }
    }
}

Ref<Object> Assembly::resolve(const Node& reference, Filter accepts, const std::type_info& wanted) const {
    std::string_view path = reference.text();
    if (path.empty()) return {};

    Object* found = nullptr;
    if (path == "." || path == ".." || path == "../..") {
        found = path == "." ? reading : reading->parent().get();
        if (found && path == "../..") found = found->parent().get();
        // Outside a whole scene, a step beyond the top gives an empty reference. An object that
        // exists but fails the filter is still an error.
        if (!found && !isWholeScene) return {};
        if (found && accepts && !accepts(*found)) found = nullptr;
    } else {
        const bool isSceneWide = path.starts_with('/');
        if (isSceneWide) path.remove_prefix(1);

        // Outwards from the object, so that the nearest of a name wins; never out of the prefab that it was written in.
        const Object* searched = nullptr;
        // From C in B in A, this searches C, then B without C, then A without B.
        for (Object* top = reading; top && !found; searched = std::exchange(top, top->above)) {
            found = searchFrom(*top, searched, reference, path, accepts);
            // Stops at the object whose prefab, or one of the prefabs it is based on, holds the
            // reference. A leading slash lifts this limit.
            if (!isSceneWide && isScopeOf(*top, reference)) break;
        }
        if (!found && isSceneWide && !isWholeScene) {
            // Finding nothing on the stage gives an empty reference, not an error.
            return searchFrom(Object::stage(), nullptr, reference, path, accepts);
        }
    }
    if (found) return found;
    throw reference.error(fmt::format("unknown reference '{}' from '{}': no such {}", reference.text(), reading->path(),
                                      className(wanted)));
}

bool Assembly::isScopeOf(const Object& object, const Node& reference) const {
    const auto instance = instances.find(&object);
    return instance != instances.end() &&
           std::ranges::any_of(instance->second, [&](const auto* prefab) { return prefab->contains(reference); });
}

void Assembly::validate() const {
    // Covers components that came from data; `addClone` enters none in `authored`.
    for (const Authored& part : authored) blaming(part.key, [&] { part.component->validate(); });
}

Object& Assembly::addClone(Object& original) {
    CloneMap copies;
    // All copies must exist before any field is remapped, as a field may refer to an object or
    // component anywhere in the tree.
    Object& clone = copyTree(original, *workshop, copies);
    // Inactive objects are copied too, and without them here their components would miss their
    // fields.
    for (const Ref<Component>& from : original.getAllInChildren<Component>(Inactive::Include)) {
        Component& to = *copies(from);
        to.setEnabled(from->enabled());
        for (const auto& field : to.type().fields) {
            field->copy(to, *from);
            // The copied field still refers to the original's objects; those with a copy in
            // `copies` are exchanged for it.
            field->remap(to, copies);
        }
        // Components later in this loop do not have their fields yet when this is called.
        to.onCloned(*from, copies);
    }
    return clone;
}

Object& Assembly::copyTree(Object& original, Object& parent, CloneMap& copies) {
    Object& copy = parent.addChild(original.ownName);
    copies.add(original, copy);
    copy.ownTag = original.ownTag;
    copy.ownLayer = original.ownLayer;
    copy.switchedOn = original.switchedOn;
    copy.local = original.local;
    // Only attaches components of the same types; `addClone` fills them afterwards.
    for (const auto& component : original.ownComponents) copies.add(*component, copy.attach(component->type()));
    for (const auto& child : original.ownChildren) copyTree(*child, copy, copies);
    return copy;
}

std::vector<Ref<Object>> Assembly::bringToLife(Ref<Object> parent) {
    // A list of its own, since each move takes a child away from the workshop.
    std::vector<Ref<Object>> tops = workshop->children();
    std::vector<Object*> moved;
    for (const Ref<Object>& top : tops) {
        top->moveUnder(parent ? *parent : Object::stage());
        moved.push_back(top.get());
    }
    // Runs once for all, after every object has reached its new parent.
    Object::refreshActivity(moved);
    return tops;
}

}  // namespace qm
