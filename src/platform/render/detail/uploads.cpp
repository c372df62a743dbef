#include "platform/render/detail/uploads.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include "platform/core/heap.h"
#include "platform/render/detail/simplify.h"

namespace qm::gl {

/// What the processor makes of a mesh before the graphics card sees it: its versions in one list of indices.
struct PreparedMesh {
    std::vector<std::uint32_t> indices;
    std::vector<UploadedMesh::Level> levels;
    std::vector<TriangleRun> runs;
};

namespace {

PreparedMesh prepare(const Mesh& mesh) {
    PreparedMesh prepared;
    const auto add = [&](float error, const std::vector<std::vector<std::uint32_t>>& parts) {
        UploadedMesh::Level& level = prepared.levels.emplace_back();
        level.error = error;
        for (const auto& part : parts) {
            const IndexRange range{std::uint32_t(prepared.indices.size()), std::uint32_t(part.size())};
            level.parts.push_back(range);
            prepared.indices.insert(prepared.indices.end(), part.begin(), part.end());
            if (mesh.skin.empty()) {
                cutIntoRuns(part, mesh.vertices, range.first, prepared.runs);
            }
        }
    };
    if (const auto ahead = std::exchange(mesh.levelsAhead.levels, nullptr)) {
        add(0, mesh.parts);
        for (const DetailLevel& detail : *ahead) add(detail.error, detail.parts);
    } else {
        for (const DetailLevel& detail : buildDetailLevels(mesh)) add(detail.error, detail.parts);
    }
    prepared.runs.shrink_to_fit();
    return prepared;
}

void upload(const Mesh& mesh, PreparedMesh prepared, UploadedMesh& copy) {
    copy.levels = std::move(prepared.levels);
    copy.runs = std::move(prepared.runs);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(prepared.indices.size() * sizeof(std::uint32_t)),
                 prepared.indices.data(), GL_STATIC_DRAW);
}

/// The next smaller level of a mipmap: each pixel the mean of the two by two below it.
std::vector<Pixel> halve(const std::vector<Pixel>& pixels, glm::ivec2& size) {
    const glm::ivec2 larger = size;
    size = glm::max(larger / 2, 1);
    std::vector<Pixel> smaller(std::size_t(size.x) * size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int left = 2 * x, right = std::min(left + 1, larger.x - 1);
            const int top = 2 * y, bottom = std::min(top + 1, larger.y - 1);
            const Pixel* corners[] = {&pixels[top * larger.x + left], &pixels[top * larger.x + right],
                                      &pixels[bottom * larger.x + left], &pixels[bottom * larger.x + right]};
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return std::uint8_t(
                    (*corners[0].*channel + *corners[1].*channel + *corners[2].*channel + *corners[3].*channel + 2) /
                    4);
            };
            smaller[y * size.x + x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return smaller;
}

/// Premultiplied, so that filtering does not pull the colour of invisible pixels into the edges. The smaller levels
/// are made here: the software renderer draws them, and so waits for every frame in flight to be drawn first.
void upload(const Texture& texture) {
    const auto [mipmaps, repeat] = texture.sampling();
    std::vector<Pixel> pixels(texture.picture().pixels().begin(), texture.picture().pixels().end());
    for (Pixel& pixel : pixels) {
        const auto scaled = [&](int channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    glm::ivec2 size(texture.width(), texture.height());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (GLint level = 1; mipmaps && size != glm::ivec2(1); ++level) {
        pixels = halve(pixels, size);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

const UploadedMesh::Level& UploadedMesh::levelFor(float tolerance) const {
    std::size_t index = 0;
    while (index + 1 < levels.size() && levels[index + 1].error <= tolerance) {
        ++index;
    }
    return levels[index];
}

const UploadedMesh& Uploads::find(const MeshPtr& mesh) {
    if (const auto known = meshes.find(mesh.get()); known != meshes.end()) return known->second.copy;
    return add(mesh, prepare(*mesh));
}

void Uploads::findAll(std::span<const MeshPtr* const> wanted) {
    std::vector<const MeshPtr*> fresh;
    for (const MeshPtr* mesh : wanted) {
        if (!meshes.contains(mesh->get()) &&
            std::ranges::none_of(fresh, [&](const MeshPtr* other) { return other->get() == mesh->get(); })) {
            fresh.push_back(mesh);
        }
    }
    if (fresh.size() < FEWEST_PREPARED_APART) return;

    std::vector<PreparedMesh> prepared(fresh.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < fresh.size(); index = next++)
            prepared[index] = prepare(**fresh[index]);
    };
    // The simpler versions take most of a new mesh's time, and each mesh's are its own work; a mesh whose versions
    // were worked out as it was read ahead costs little more than its upload, which would not pay for the threads.
    const auto toWorkOut =
        std::ranges::count_if(fresh, [](const MeshPtr* mesh) { return !(*mesh)->levelsAhead.levels; });
    {
        const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
        const bool worthIt = toWorkOut >= std::ptrdiff_t(FEWEST_PREPARED_APART);
        std::vector<std::jthread> helpers(worthIt ? std::min(cores, fresh.size()) - 1 : 0);
        for (std::jthread& helper : helpers) helper = std::jthread(work);
        work();
    }
    // In the order in which they were asked for, so that they are numbered as they would be one by one.
    for (std::size_t index = 0; index < fresh.size(); ++index) {
        add(*fresh[index], std::move(prepared[index]));
    }
    // What the helpers and the read-ahead threads took is free again, but in their own parts of the heap, which nothing
    // else uses until they work again: some 5 MiB of a new level that would otherwise stay the game's. Not in play,
    // where a prop that breaks brings a few meshes: the heaps would give back pages that the next frames take again,
    // one fault each.
    prepared.clear();
    if (keepsFreeMemory()) returnFreeMemory();
}

const UploadedMesh& Uploads::add(const MeshPtr& mesh, PreparedMesh&& prepared) {
    MeshEntry& entry = meshes[mesh.get()];
    entry.original = mesh;
    entry.copy.serial = ++meshesSeen;
    upload(*mesh, std::move(prepared), entry.copy);
    ++stats.meshUploads;
    return entry.copy;
}

void Uploads::bind(const TexturePtr& texture) {
    TextureEntry& entry = textures[texture.get()];
    const auto [first, last] = texture->takeChangedRows();
    const glm::ivec2 size(texture->width(), texture->height());
    if (size == entry.size && first == last) {
        glBindTexture(GL_TEXTURE_2D, entry.name);
        return;
    }
    // A frame that is still being drawn may read the old picture, and writing over it would wait for that frame. So a
    // changed picture goes whole into a texture of its own, and the old one is freed once nothing reads it.
    if (entry.size != glm::ivec2(0)) entry.name = TextureName();
    glBindTexture(GL_TEXTURE_2D, entry.name);
    entry.original = texture;
    entry.size = size;
    upload(*texture);
    ++stats.textureUploads;
    texture->uploaded();
}

void Uploads::dropDead() {
    const auto isDead = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(meshes, isDead);
    std::erase_if(textures, isDead);
}

}  // namespace qm::gl
