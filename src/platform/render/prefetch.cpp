#include "platform/render/prefetch.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/heap.h"
#include "platform/render/detail/simplify.h"
#include "platform/render/graphics.h"
#include "platform/render/loaded_assets.h"
#include "platform/scene/runtime.h"

namespace qm {
namespace {

/// Enough to read a level's models in a fraction of the time, and to leave cores to the rest of the machine.
constexpr int MOST_WORKERS = 6;
/// A scene takes its files as it is built and in its first frames, which start its objects and draw it. What is still
/// on the shelf after these was not for this scene, or not for now, and would only take memory.
constexpr int FRAMES_KEPT = 3;
/// The bake cuts a breakable prop's model into pieces under this name, which `FracturedModel` reads as it is created.
constexpr std::string_view CHUNKS_SUFFIX = "_chunks";
/// An expected scene that has not come after this many others is not awaited any more.
constexpr int LONGEST_EXPECTATION = 8;

using Names = std::set<std::string, std::less<>>;

/// The texts of a scene's data, once each, in the order in which they first appear, which is about the order in which
/// the scene asks for its files. They point into the data, which the library keeps.
struct Texts {
    std::unordered_set<std::string_view> seen;
    std::vector<std::string_view> inOrder;

    void add(std::string_view text) {
        if (seen.insert(text).second) inOrder.push_back(text);
    }
};

/// The reading of one file, done by a worker or, if none has begun it by the time it is needed, by the taker.
template <class T>
struct Job {
    explicit Job(std::function<T()> work) : task(std::move(work)), result(task.get_future()) {}

    /// Whether the caller is the one to run it.
    bool claim() { return !claimed.test_and_set(); }

    std::packaged_task<T()> task;
    std::future<T> result;
    std::atomic_flag claimed;
};

template <class T>
using Jobs = std::map<std::filesystem::path, std::shared_ptr<Job<T>>>;

/// The names of the files in a folder of the assets that end in `extension`, packed or not, without it.
Names stemsIn(const std::filesystem::path& folder, std::string_view extension) {
    Names stems;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (name.ends_with(".zst")) name.resize(name.size() - 4);
        if (name.ends_with(extension)) stems.insert(name.substr(0, name.size() - extension.size()));
    }
    return stems;
}

/// Every text in the objects, and in the prefabs that they use, at any depth.
void collectTexts(const Node& node, Texts& texts, std::unordered_set<std::string_view>& prefabs) {
    if (node.isText()) {
        texts.add(node.text());
    } else if (node.isList()) {
        for (const Node& item : node.items()) collectTexts(item, texts, prefabs);
    } else if (node.isMap()) {
        for (const auto& [key, value] : node.entries()) {
            if (key.text() == "prefab" && value.isText() && prefabs.insert(value.text()).second) {
                if (const auto* prefab = runtime().library().findPrefab(value.text())) {
                    collectTexts(prefab->node, texts, prefabs);
                }
            }
            collectTexts(value, texts, prefabs);
        }
    }
}

/// What a worker read, copied by the thread that takes it. A worker's blocks come from a part of the heap of its own,
/// which only the next reading uses: the scene's meshes and pictures, held there for as long as they are drawn, would
/// keep the freed pages between them taken too, some 15 MiB in a large level. Copying takes a fraction of the reading.
Picture ownCopy(const Picture& read) {
    return read;
}

Model ownCopy(const Model& read) {
    Model copy = read;
    std::map<const Mesh*, MeshPtr> copies;
    for (ModelNode& node : copy.nodes) {
        if (!node.mesh) continue;
        MeshPtr& own = copies[node.mesh.get()];
        if (own) {
            node.mesh = own;
            continue;
        }
        auto mesh = std::make_shared<Mesh>(*node.mesh);
        if (const auto& levels = node.mesh->levelsAhead.levels) {
            mesh->levelsAhead.levels = std::make_shared<std::vector<DetailLevel>>(*levels);
        }
        own = std::move(mesh);
        node.mesh = own;
    }
    return copy;
}

template <class T>
std::optional<T> take(std::mutex& mutex, Jobs<T>& jobs, const std::filesystem::path& file) {
    std::unique_lock lock(mutex);
    const auto found = jobs.find(file);
    if (found == jobs.end()) return std::nullopt;
    const std::shared_ptr<Job<T>> job = found->second;
    jobs.erase(found);
    lock.unlock();
    if (job->claim()) {
        job->task();
        return job->result.get();
    }
    return ownCopy(job->result.get());
}

}  // namespace

struct Prefetch::Shelf {
    Shelf() {
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        for (int index = 0; index < std::clamp(cores - 1, 1, MOST_WORKERS); ++index) {
            workers.emplace_back([this] { work(); });
        }
    }

    ~Shelf() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& worker : workers) worker.join();
    }

    void work() {
        int givenBack = 0;
        for (;;) {
            std::function<void()> next;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] {
                    return stopping || !queue.empty() || !laterQueue.empty() || givenBack != timesToGiveBack;
                });
                if (stopping) return;
                if (givenBack != timesToGiveBack) {
                    givenBack = timesToGiveBack;
                    next = returnOwnFreeMemory;
                } else {
                    auto& from = queue.empty() ? laterQueue : queue;
                    next = std::move(from.front());
                    from.pop_front();
                }
            }
            next();
        }
    }

    template <class T>
    void add(Jobs<T>& jobs, const std::filesystem::path& file, std::function<T()> read, bool first = false) {
        auto job = std::make_shared<Job<T>>(std::move(read));
        if (!jobs.emplace(file, job).second) return;
        hasRead = true;
        auto run = [job] {
            if (job->claim()) job->task();
        };
        if (first) {
            queue.emplace_front(std::move(run));
        } else {
            queue.emplace_back(std::move(run));
        }
    }

    /// After all that the scene itself asks for, and not dropped with what it left on the shelf.
    void addForLater(const std::filesystem::path& file) {
        if (pictures.contains(file)) return;
        auto job = std::make_shared<Job<Picture>>([file] { return Picture::read(file); });
        if (!later.emplace(file, job).second) return;
        laterQueue.emplace_back([job] {
            if (job->claim()) job->task();
        });
    }

    void dropLater() {
        for (auto& [file, job] : later) job->claim();
        later.clear();
        laterQueue.clear();
    }

    /// A model, and then the textures of the names of its materials, which is how a material finds its own; and the
    /// versions of its meshes. Most of a level's meshes are first drawn in play, as they come into view or as a prop
    /// breaks, where a frame has no time to work them out.
    void addModel(std::string_view name) {
        const auto file = assetPath(fmt::format("models/{}.glb", name));
        add<Model>(models, file, [this, file] {
            Model model = Model::read(file);
            workOutLevels(model);
            const std::lock_guard lock(mutex);
            for (const ModelNode& node : model.nodes) {
                for (const MaterialPtr& material : node.materials) {
                    const std::string& texture = material->name;
                    if (textureNames.contains(texture) && !loadedTextures.contains(texture)) {
                        addPicture(fmt::format("textures/{}.png", texture), true);
                    }
                }
            }
            wake.notify_all();
            return model;
        });
    }

    static void workOutLevels(const Model& model) {
        for (const ModelNode& node : model.nodes) {
            if (node.mesh && !node.mesh->levelsAhead.levels) {
                std::vector<DetailLevel> levels = buildDetailLevels(*node.mesh);
                levels.erase(levels.begin());
                node.mesh->levelsAhead.levels = std::make_shared<std::vector<DetailLevel>>(std::move(levels));
            }
        }
    }

    /// Next when a model that is about to be taken needs it, with its materials.
    void addPicture(const std::string& relative, bool next) {
        const auto file = assetPath(relative);
        const auto read = [file] { return Picture::read(file); };
        add<Picture>(pictures, file, read, next);
    }

    /// Each worker's heap keeps what its reading took at the most, which would stay taken for good; once the scene has
    /// all that it asked for, one worker gives back the free pages of all heaps, and each the free end of its own. Not
    /// on the main thread: it takes a few milliseconds.
    void letGoOfMemory() {
        if (!std::exchange(hasRead, false)) return;
        queue.emplace_back([] { returnFreeMemory(); });
        ++timesToGiveBack;
        wake.notify_all();
    }

    /// Lets go of what the last scene did not take; what has not begun never will.
    void drop() {
        for (auto& [file, job] : models) job->claim();
        for (auto& [file, job] : pictures) job->claim();
        models.clear();
        pictures.clear();
        queue.clear();
    }

    Names modelNames = stemsIn(assetPath("models"), ".glb");
    Names textureNames = stemsIn(assetPath("textures"), ".png");
    Names spriteNames = stemsIn(assetPath("sprites"), ".png");
    /// The textures that the running engine holds, as the scene began.
    Names loadedTextures;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    Jobs<Model> models;
    Jobs<Picture> pictures;
    /// Those for later, and the readings of them that no worker has begun.
    Jobs<Picture> later;
    std::deque<std::function<void()>> laterQueue;
    bool stopping = false;
    bool hasRead = false;     ///< since memory was last given back
    bool laterTaken = false;  ///< in this frame
    int timesToGiveBack = 0;
    std::vector<std::thread> workers;
};

Prefetch::Prefetch() : shelf(std::make_unique<Shelf>()) {}

Prefetch::~Prefetch() = default;

std::optional<Model> Prefetch::takeModel(const std::filesystem::path& file) {
    if (!exists()) return std::nullopt;
    Shelf& shelf = *get().shelf;
    return take(shelf.mutex, shelf.models, file);
}

std::optional<Picture> Prefetch::takePicture(const std::filesystem::path& file) {
    if (!exists()) return std::nullopt;
    Shelf& shelf = *get().shelf;
    if (auto picture = take(shelf.mutex, shelf.pictures, file)) return picture;
    auto picture = take(shelf.mutex, shelf.later, file);
    if (picture) {
        const std::lock_guard lock(shelf.mutex);
        shelf.hasRead = shelf.laterTaken = true;
    }
    return picture;
}

void Prefetch::readForLater(const std::filesystem::path& file) {
    if (!exists()) return;
    Shelf& shelf = *get().shelf;
    {
        const std::lock_guard lock(shelf.mutex);
        shelf.addForLater(file);
    }
    shelf.wake.notify_one();
}

void Prefetch::runAhead(std::function<void()> work) {
    if (!exists()) return;
    Shelf& shelf = *get().shelf;
    {
        const std::lock_guard lock(shelf.mutex);
        shelf.laterQueue.push_back(std::move(work));
    }
    shelf.wake.notify_one();
}

void Prefetch::betweenScenes() {
    const std::lock_guard lock(shelf->mutex);
    shelf->dropLater();
}

void Prefetch::endFrame() {
    // What the workers' heaps held of the pictures for later is free once they are taken, all in one frame or so.
    {
        const std::lock_guard lock(shelf->mutex);
        if (std::exchange(shelf->laterTaken, false)) shelf->letGoOfMemory();
    }
    if (framesLeft > 0 && --framesLeft == 0 && expected.empty()) {
        keepFreeMemory(false);
        const std::lock_guard lock(shelf->mutex);
        shelf->drop();
        shelf->letGoOfMemory();
    }
}

void Prefetch::sceneComing(const std::string& name, const Node& objects) {
    framesLeft = FRAMES_KEPT;
    // What was read for the scene that comes now is its own; while another is still expected, nothing is dropped.
    const bool awaited = name == expected;
    if (awaited || ++scenesSinceExpected > LONGEST_EXPECTATION) expected.clear();
    readAhead(objects, !awaited && expected.empty(), false);
}

void Prefetch::sceneExpected(const std::string& name, const Node& objects) {
    expected = name;
    scenesSinceExpected = 0;
    // Most sprites wait for a popup that may never open, but there is time to spare before an expected scene.
    readAhead(objects, false, Graphics::exists() && Graphics::get().isDrawing());
}

void Prefetch::readAhead(const Node& objects, bool dropFirst, bool sprites) {
    keepFreeMemory(true);
    Texts texts;
    std::unordered_set<std::string_view> prefabs;
    try {
        collectTexts(objects, texts, prefabs);
    } catch (const std::exception&) {
        // The scene's own building will say what is wrong with it.
    }
    const auto isLoaded = [](std::string_view model) {
        return LoadedAssets::exists() && LoadedAssets::get().models.contains(model);
    };
    {
        const std::lock_guard lock(shelf->mutex);
        if (dropFirst) shelf->drop();
        shelf->loadedTextures.clear();
        if (LoadedAssets::exists()) {
            for (const auto& [texture, loaded] : LoadedAssets::get().textures) shelf->loadedTextures.insert(texture);
        }
        std::vector<std::string> chunks, pictures;
        for (const std::string_view name : texts.inOrder) {
            if (shelf->modelNames.contains(name) && !isLoaded(name)) {
                shelf->addModel(name);
                chunks.push_back(fmt::format("{}{}", name, CHUNKS_SUFFIX));
            }
            // A material of that name is read with its picture as the scene is built.
            if (shelf->textureNames.contains(name) && !shelf->loadedTextures.contains(name)) {
                shelf->addPicture(fmt::format("textures/{}.png", name), false);
            }
            if (sprites && shelf->spriteNames.contains(name)) pictures.push_back(fmt::format("sprites/{}.png", name));
        }
        // A breakable prop takes its chunks once all objects are there.
        for (const std::string& name : chunks) {
            if (shelf->modelNames.contains(name) && !isLoaded(name)) shelf->addModel(name);
        }
        // Last, as they are drawn after all that.
        for (const std::string& sprite : pictures) shelf->addPicture(sprite, false);
    }
    shelf->wake.notify_all();
}

}  // namespace qm
