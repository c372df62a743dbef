/*
 * Cuts a skinned ragdoll at a bone by copying the whole target and dividing the triangles between
 * the original and the copy. Bone weights decide which side a triangle goes to, and the edges
 * found along the border are made into two caps of opposite winding. Joints, colliders and bodies
 * are then removed from the severed bone downwards on the original, and from what lies outside the
 * limb on the copy. Last, the copy is hung below its own limb bone. The component merely starts
 * this from its frame callback.
 */
#include "world/breakables/chop_script.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/limb_joint.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

struct Cut {
    Mesh body;
    Mesh limb;
    std::vector<std::uint32_t> edges;
};

/// A triangle goes to the limb as soon as one of its corners does.
Cut cutMesh(const Mesh& whole, std::span<const int> limbBones, float threshold) {
    const auto onLimb = [&](std::uint32_t index) {
        return chopScript::isPartOf(whole.skin[index], limbBones, threshold);
    };
    // Both halves keep all the vertices, so vertex indices, skin weights and cut edges stay valid
    // for either; only the triangles are divided.
    Cut cut{whole, whole, {}};
    for (std::size_t part = 0; part < whole.parts.size(); ++part) {
        cut.body.parts[part].clear();
        cut.limb.parts[part].clear();
        // Adding 2 to the index, rather than taking it from the size, keeps an empty part from
        // wrapping round. An incomplete triple at the end is skipped.
        for (std::size_t first = 0; first + 2 < whole.parts[part].size(); first += 3) {
            const auto corners = std::span(whole.parts[part]).subspan(first, 3);
            const auto count = std::ranges::count_if(corners, onLimb);
            std::ranges::copy(corners, std::back_inserter((count == 0 ? cut.body : cut.limb).parts[part]));
            // A border edge has both ends off the limb, so only a triangle with a single limb
            // corner holds one. For corners {7, 8, 9} with 8 on the limb, the apex is 1 and the
            // edge is {9, 7}, in the triangle's own winding.
            if (count != 1) continue;
            const auto apex = std::ranges::find_if(corners, onLimb) - corners.begin();
            cut.edges.insert(cut.edges.end(), {corners[(apex + 1) % 3], corners[(apex + 2) % 3]});
        }
    }
    return cut;
}

void addCap(const SkinnedRenderer& beside, MeshPtr mesh, const MaterialPtr& fill) {
    const Ref<Renderer> cap = instantiate(beside.object(), beside.object().parent())->get<Renderer>();
    cap->setMesh(std::move(mesh));
    cap->setMaterials({fill ? fill : Material::standard()});
}

// Types are removed in the order given; callers name the joints first, ahead of the bodies they
// connect.
template <class... T>
void removeFrom(Object& object) {
    const auto remove = [](const auto& components) {
        for (const auto& component : components) component->destroy();
    };
    (remove(object.getAll<T>()), ...);
}

}  // namespace

void chopScript::describe(Type<chopScript>& type) {
    type.field("chopMe", &chopScript::chopMe)
        .field("hasChopped", &chopScript::hasChopped)
        .field("chopTarget", &chopScript::chopTarget)
        .field("chopBone", &chopScript::chopBone)
        .field("chopfill", &chopScript::chopfill)
        .field("chopThreshold", &chopScript::chopThreshold);
}

void chopScript::onFrame() {
    // The flag is set even if the target or the bone is missing, so there is only one attempt.
    if (!chopMe || std::exchange(hasChopped, true)) return;
    if (chopTarget && chopBone) chopRagDoll(*chopTarget, *chopBone, chopThreshold, chopfill);
}

void chopScript::chopRagDoll(Object& target, Object& bone, float threshold, const MaterialPtr& fill) {
    const Ref<SkinnedRenderer> body = target.getInChildren<SkinnedRenderer>();
    if (!body || !body->mesh()) return;
    // Copied before anything is removed, because the limb needs the joints, colliders and bodies
    // that the target loses below the bone.
    Object& copy = *instantiate(target, target.position(), target.rotation());
    SkinnedRenderer& limb = *copy.getInChildren<SkinnedRenderer>();

    std::vector<int> limbBones;
    for (int index = 0; index < std::ssize(body->bones); ++index) {
        // The positions in the list matter, as the vertex weights name their bones by index; empty
        // entries are passed over without shifting the rest.
        if (body->bones[index] && body->bones[index]->isSelfOrBelow(bone)) limbBones.push_back(index);
    }
    // Holding the pointer keeps the uncut mesh alive after the renderer has been given its new
    // one; both caps are still built from it.
    const MeshPtr whole = body->mesh();
    Cut cut = cutMesh(*whole, limbBones, threshold);
    body->setMesh(std::make_shared<Mesh>(std::move(cut.body)));
    limb.setMesh(std::make_shared<Mesh>(std::move(cut.limb)));
    addCap(limb, CapMesh(*whole, cut.edges, false), fill);
    addCap(*body, CapMesh(*whole, cut.edges, true), fill);

    removeStuffFromChild(bone);
    const Ref<Object> limbRoot = findGameObjectIn(copy, bone.name());
    if (!limbRoot) return;
    removeStuffFromAllButChild(copy, *limbRoot);
    if (limbRoot.get() == &copy) return;
    // The limb must leave the copy first, or the copy would become a child of its own descendant.
    // If the limb is the copy's root there is nothing to turn round, hence the return above.
    limbRoot->setParent(copy.parent());
    copy.setParent(limbRoot);
}

bool chopScript::isPartOf(const BoneWeights& vertex, std::span<const int> bones, float threshold) {
    // Weights of several limb bones add up: 0.3 on each of two gives 0.6, which is over a
    // threshold of 0.5.
    float weight = 0;
    for (std::size_t slot = 0; slot < vertex.bones.size(); ++slot) {
        weight += vertex.weights[slot] * static_cast<float>(std::ranges::count(bones, vertex.bones[slot]));
    }
    return weight > threshold;
}

Quat chopScript::capOrientation(const Mesh& parent, Edges edges) {
    // Picks corners spread round the cut: of 12 entries, those at 0, 4 and 8. Their plane's normal
    // gives the cap its direction.
    const auto third = [&](std::size_t step) { return parent.vertices[edges[step * edges.size() / 3]].position; };
    return lookRotation(glm::cross(third(0) - third(1), third(2) - third(1)));
}

MeshPtr chopScript::CapMesh(const Mesh& parent, Edges edges, bool facing) {
    if (edges.size() < 2) return nullptr;
    const Quat orientation = capOrientation(parent, edges);
    const auto flat = [&](std::uint32_t index) { return orientation * parent.vertices[index].position; };
    Bounds range;
    for (std::uint32_t index : edges.subspan(1)) range.include(flat(index));

    const auto cap = std::make_shared<Mesh>(parent);
    for (Vertex& vertex : cap->vertices) vertex.uv = Vec2(0);
    // A flat extent of 0 gives a share of 0 instead of a division by zero.
    const auto share = [](float offset, float extent) { return extent > 0 ? offset / extent : 0; };
    for (std::uint32_t index : edges) {
        const Vec3 offset = flat(index) - range.min;
        cap->vertices[index].uv = {share(offset.x, range.size().x), share(offset.y, range.size().y)};
    }

    cap->parts.assign(1, {});
    std::vector<std::uint32_t>& fan = cap->parts.front();
    for (std::size_t edge = 0; edge + 1 < edges.size(); edge += 2) {
        // Each edge forms a triangle with the first vertex. For edges {5, 6, 6, 7} the second one
        // gives {5, 6, 7} when facing and {5, 7, 6} otherwise; the swap turns the cap to the other
        // side.
        fan.insert(fan.end(), {edges[0], edges[facing ? edge : edge + 1], edges[facing ? edge + 1 : edge]});
    }
    cap->recalculateNormals();
    return cap;
}

void chopScript::removeStuffFromChild(Object& bone) {
    for (const Ref<Object>& child : bone.children()) removeStuffFromChild(*child);
    removeFrom<LimbJoint, Collider, Body>(bone);
}

void chopScript::removeStuffFromAllButChild(Object& copy, const Object& limbRoot) {
    // The limb root loses its joint too, since that tied it to the rest, but it keeps its collider
    // and body, and nothing below it is touched.
    removeFrom<LimbJoint>(copy);
    if (&copy == &limbRoot) return;
    removeFrom<Collider, Body>(copy);
    for (const Ref<Object>& child : copy.children()) removeStuffFromAllButChild(*child, limbRoot);
}

Ref<Object> chopScript::findGameObjectIn(Object& root, std::string_view namePart) {
    for (const Ref<Object>& candidate : root.subtree()) {
        // Part of a name is enough and the first match wins, so a search for Arm also accepts
        // Arm_L.
        if (candidate->name().find(namePart) != std::string::npos) return candidate;
    }
    return {};
}

}  // namespace qm
