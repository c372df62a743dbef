/*
 * Turns a frame's draw items into sorted, instanced OpenGL draws. Filling makes entries for the
 * parts of each item, deforms posed meshes on the processor, sorts the entries so that like ones
 * lie side by side, and only then writes one matrix per entry, so that an entry's index is also
 * its place in the instance buffer. Drawing replays these lists pass by pass. Entries point into
 * the caller's items, which must stay alive and unmoved until the frame's last draw.
 */
#include "platform/render/detail/mesh_queue.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "platform/render/detail/triangle_runs.h"

namespace qm::gl {
namespace {

constexpr GLuint FIRST_ROW_ATTRIBUTE = 4;
/// What is this many times wider than high counts as ground.
constexpr float GROUND_FLATNESS = 8;

// `base` moves vertex 0 to a skinned mesh's own copy, so the mesh's index buffer works unchanged.
void pointAtVertices(std::size_t base) {
    const auto at = [&](std::size_t field) { return atOffset(base + field); };
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
}

/// An order for opaque meshes in which most hidden pixels are never shaded: characters, then things from near to far,
/// and last the ground, from its top layer down.
std::pair<int, float> hidingOrder(const Bounds& bounds, float depth) {
    if (bounds.empty()) return {0, depth};
    const Vec3 size = bounds.size();
    // A slab 40 by 40 and 0.5 high is ground, as 40 > 8 * 0.5, while a cube is not. Ground with
    // its top at 2 sorts as -2, before ground at 0.
    const bool isGround = std::min(size.x, size.z) > GROUND_FLATNESS * size.y;
    return isGround ? std::pair(2, -bounds.max.y) : std::pair(1, depth);
}

}  // namespace

bool MeshQueue::Entry::sharesDrawWith(const Entry& other) const {
    // The lights that reach its instances are gathered into the draw's, which is not split for them.
    Look mine = look(), theirs = other.look();
    mine.lamps = theirs.lamps = {};
    return pass == other.pass && mesh == other.mesh && range.first == other.range.first &&
           firstSkinnedVertex == other.firstSkinnedVertex && mirrored == other.mirrored && mine == theirs;
}

MeshQueue::Look MeshQueue::Entry::look() const {
    // Shadows ignore fading and shadow look-ups, so casters that differ only in these still share
    // a draw.
    if (pass == Pass::Shadow) return {material, 0, ShadowLookup::None, {}};
    return {material, item->seeThrough, item->shadows, lamps};
}

MeshQueue::MeshQueue(Uploads& uploads, StreamBuffers& streams, DrawStats& stats)
    : uploads(uploads), streams(streams), stats(stats) {
    glBindVertexArray(layout);
    for (GLuint attribute = 0; attribute < FIRST_ROW_ATTRIBUTE + 3; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, attribute >= FIRST_ROW_ATTRIBUTE);
    }
}

void MeshQueue::fill(std::span<const DrawItem> items, const ReachOf& reachOf) {
    glBindVertexArray(layout);
    entries.clear();
    skinnedVertices.clear();
    meshes.clear();
    for (const DrawItem& item : items) meshes.push_back(item.mesh);
    uploads.findAll(meshes);
    for (const DrawItem& item : items) {
        add(item, reachOf);
    }
    gatherDraws();

    instances.clear();
    for (const Entry& entry : entries) {
        // Transposing puts the rows of the world matrix into columns, and the smaller type drops
        // the constant last one. Deformed vertices are drawn where the pose put them, hence the
        // identity.
        instances.emplace_back(entry.firstSkinnedVertex < 0 ? glm::transpose(entry.item->world) : Mat4(1));
    }
    instanceBuffer = streams.fill(instances);
    skinnedBuffer = streams.fill(skinnedVertices);
}

void MeshQueue::add(const DrawItem& item, const ReachOf& reachOf) {
    const UploadedMesh& mesh = uploads.find(*item.mesh);
    const int firstSkinnedVertex = item.pose.empty() ? -1 : skin(item);
    // A negative determinant, such as that of a scale of (-1, 1, 1), turns the triangles' winding
    // round, so `bind` must swap the front face.
    const bool mirrored = glm::determinant(glm::mat3(item.world)) < 0;
    const auto& parts = mesh.levelFor(item.tolerance).parts;
    const auto& shadowParts = mesh.levelFor(item.shadowTolerance).parts;
    const Bounds bounds = item.pose.empty() ? (*item.mesh)->bounds.transformed(item.world) : Bounds{};
    const Material* standard = Material::standard().get();
    const LampReach lamps = item.visible ? reachOf(bounds) : LampReach{};

    // One slot indexes both levels of detail, so they must list the same parts in the same order.
    for (std::size_t slot = 0; slot < parts.size(); ++slot) {
        const Material* material =
            slot < item.materials.size() && item.materials[slot] ? item.materials[slot].get() : standard;
        const bool transparent = material->isTransparent();
        if (item.visible && parts[slot].count > 0) {
            const bool blended = transparent || item.seeThrough > 0;
            entries.push_back({blended ? Pass::Transparent : Pass::Opaque, material, &mesh, parts[slot],
                               firstSkinnedVertex, mirrored, &item, bounds, lamps});
        }
        if (item.castsShadow && !transparent && shadowParts[slot].count > 0) {
            // With the standard material in place of the item's own, casters of one mesh can be
            // instanced together whatever they are made of.
            entries.push_back({Pass::Shadow, standard, &mesh, shadowParts[slot], firstSkinnedVertex, mirrored, &item});
        }
    }
}

/// Skinning here serves both passes at once, and spares the software renderer its slowest kind of shader.
int MeshQueue::skin(const DrawItem& item) {
    const Mesh& mesh = **item.mesh;
    // This is kept as an index, since later items may make the vector reallocate.
    const std::size_t first = skinnedVertices.size();
    skinnedVertices.insert(skinnedVertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    deform(std::span(skinnedVertices).subspan(first), mesh.skin, item.pose);
    return int(first);
}

void MeshQueue::gatherDraws() {
    // Mesh, part and look come before the item's depth, so like entries become neighbours and the
    // nearest leads its draw. Transparent entries go by depth first: 4 and 9 become -4 and -9, so
    // the farther is drawn first.
    const auto key = [](const Entry& entry) {
        const float farthestFirst = entry.pass == Pass::Transparent ? -entry.item->depth : 0;
        const Look look = entry.look();
        return std::tuple(entry.pass, farthestFirst, entry.mesh->serial, entry.range.first, entry.material,
                          entry.mirrored, look.seeThrough, look.shadows, entry.item->depth, entry.item);
    };
    std::ranges::sort(entries, {}, key);

    draws.clear();
    for (std::uint32_t index = 0; index < entries.size(); ++index) {
        if (index == 0 || !entries[index].sharesDrawWith(entries[index - 1])) {
            draws.push_back({index, 0});
        }
        // The leading entry collects the reach of its whole draw, since its look is the one that
        // `draw` applies.
        LampReach& lamps = entries[draws.back().first].lamps;
        lamps.pools = lamps.pools || entries[index].lamps.pools;
        lamps.spot = lamps.spot || entries[index].lamps.spot;
        ++draws.back().count;
    }

    // Being stable, this keeps shadow draws grouped by mesh and transparent ones from far to near,
    // as their keys tie. The entries stay put, so `first` still names the right instance row.
    std::ranges::stable_sort(draws, {}, [&](const Draw& draw) {
        const Entry& entry = entries[draw.first];
        return std::pair(
            entry.pass, entry.pass == Pass::Opaque ? hidingOrder(entry.bounds, entry.item->depth) : std::pair(0, 0.0f));
    });
}

void MeshQueue::draw(Pass pass, const ApplyLook& applyLook) {
    glBindVertexArray(layout);
    std::optional<Look> applied;
    for (const Draw& draw : draws) {
        const Entry& entry = entries[draw.first];
        if (entry.pass != pass) {
            continue;
        }
        // An empty `applied` differs from every look, so the first draw of a pass sets its state.
        if (const Look look = entry.look(); look != applied) {
            applied = look;
            applyLook(look);
        }
        submit(draw);
    }
}

void MeshQueue::drawSceneryIn(const Bounds& box) {
    glBindVertexArray(layout);
    for (std::uint32_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        if (entry.pass != Pass::Opaque || !overlap(entry.bounds, box)) continue;
        // Only the triangles near the box can be shaded, and the scissor spares pixels but not the work on vertices.
        findRunsIn(entry.mesh->runs, entry.range, entry.item->world, box, stretches);
        if (stretches.empty()) continue;
        bind({index, 1});
        for (const IndexRange& stretch : stretches) drawIndices(stretch, 1);
    }
}

void MeshQueue::submit(const Draw& draw) {
    bind(draw);
    drawIndices(entries[draw.first].range, draw.count);
}

void MeshQueue::bind(const Draw& draw) {
    const Entry& entry = entries[draw.first];
    const bool skinned = entry.firstSkinnedVertex >= 0;
    glFrontFace(entry.mirrored ? GL_CCW : GL_CW);
    // An attribute pointer captures the buffer bound at that moment, so the vertices must be set
    // up before the instance buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, skinned ? skinnedBuffer : entry.mesh->vertices);
    pointAtVertices(skinned ? entry.firstSkinnedVertex * sizeof(Vertex) : 0);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint row = 0; row < 3; ++row) {
        // The start is moved because draws in OpenGL ES 3.0 take no first instance. A matrix fills
        // 48 bytes, so row 2 of entry 5 begins at 5 * 48 + 2 * 16 = 272.
        glVertexAttribPointer(FIRST_ROW_ATTRIBUTE + row, 4, GL_FLOAT, GL_FALSE, sizeof(instances[0]),
                              atOffset(draw.first * sizeof(instances[0]) + row * sizeof(Vec4)));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.mesh->indices);
}

void MeshQueue::drawIndices(IndexRange range, std::uint32_t instanceCount) {
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(range.count), GL_UNSIGNED_INT,
                            atOffset(range.first * sizeof(std::uint32_t)), GLsizei(instanceCount));
    stats.draws += 1;
    stats.triangles += int(range.count / 3 * instanceCount);
}

}  // namespace qm::gl
