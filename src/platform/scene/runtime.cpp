/*
 * Drives the frame: advances the clocks, then runs posted work, physics steps, component steps,
 * timers, routines and system hooks in a fixed order. Components pass from the unstarted queue
 * through startUnstarted into the lists that runStep walks. Doomed objects and requested scenes
 * are only recorded while those steps run; destroyDoomed and loadRequestedScenes deal with them at
 * the end of the frame. Failures in system hooks and posted work are logged one by one, so that
 * the rest of the frame goes on.
 */
#include "platform/scene/runtime.h"

#include <algorithm>
#include <cctype>

#include "platform/core/frame_phases.h"
#include "platform/core/log.h"
#include "platform/scene/assembly.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

/// After a longer frame the game falls behind real time, rather than owing ever more physics steps.
constexpr double LONGEST_FRAME = 0.1;
constexpr double PHYSICS_STEP = 0.02;
// The debt is counted in double while Time::delta() reports the float, so both must mean the same
// length.
static_assert(static_cast<float>(PHYSICS_STEP) == Time::PHYSICS_STEP);

template <class Work>
void logFailure(const Work& work) {
    try {
        work();
    } catch (const std::exception& problem) {
        logError("{}", problem.what());
    }
}

}  // namespace

Runtime::Runtime() : registry(std::make_unique<TypeRegistry>()), stage(new Object) {
    // The clocks are static and would otherwise carry over from an earlier Runtime.
    Time::state = {};
    stage->isActive = true;
}

Runtime::~Runtime() {
    shutDown();
}

void Runtime::frame(double realSeconds) {
    using enum FramePhase;
    advanceTime(realSeconds);
    {
        const FramePhases::Timer timer(Posted);
        startUnstarted();
        runSystems(&System::beginFrame);
        runPosted();
    }
    {
        const FramePhases::Timer timer(Physics);
        runPhysicsSteps();
    }
    {
        const FramePhases::Timer timer(Steps);
        runSystems(&System::beforeFrameSteps);
        runStep(Component::FRAME, &Component::onFrame);
        timers.runDue();
        routines.resumeDue(Routines::Moment::AfterFrameSteps);
    }
    {
        const FramePhases::Timer timer(Animation);
        runSystems(&System::afterFrameSteps);
    }
    {
        const FramePhases::Timer timer(Late);
        runStep(Component::LATE_FRAME, &Component::onLateFrame);
        // Gives onStart to what the late steps brought in, before layout and drawing.
        startUnstarted();
    }
    {
        const FramePhases::Timer timer(Layout);
        runSystems(&System::afterLateSteps);
    }

    runSystems(&System::draw);

    const FramePhases::Timer timer(Ending);
    routines.resumeDue(Routines::Moment::EndOfFrame);
    destroyDoomed();
    loadRequestedScenes();
    routines.sweep();
    runSystems(&System::endFrame);
}

void Runtime::advanceTime(double realSeconds) {
    Time::State& time = Time::state;
    // The cap applies to game time only: 0.25 real seconds at scale 0.5 give a delta of 0.05,
    // while the real clock moves by 0.25.
    const double delta = std::min(realSeconds, LONGEST_FRAME) * time.scale;
    ++time.frame;
    time.real += realSeconds;
    time.realDelta = static_cast<float>(realSeconds);
    time.now += delta;
    time.delta = static_cast<float>(delta);
    time.owedToPhysics += delta;
}

void Runtime::post(std::function<void()> work) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(work));
}

void Runtime::runPosted() {
    std::unique_lock lock(postedMutex);
    // Takes the whole queue and runs it without the lock. Work that posts again would otherwise
    // lock the mutex twice; what it posts waits for the next frame.
    const auto due = std::exchange(posted, {});
    lock.unlock();
    for (const auto& work : due) logFailure(work);
}

void Runtime::runPhysicsSteps() {
    Time::State& time = Time::state;
    while (Time::reached(time.owedToPhysics, PHYSICS_STEP)) {
        // With 0.05 owed, two steps run and 0.01 stays for later frames. The lower bound is needed
        // because reached() accepts a debt a hair below the step, which would leave a negative
        // rest.
        time.owedToPhysics = std::max(0.0, time.owedToPhysics - PHYSICS_STEP);
        // Done before the flag is set, so that onStart sees the frame's delta and not the step's.
        startUnstarted();
        time.inPhysicsStep = true;
        runStep(Component::PHYSICS_STEP, &Component::onPhysicsStep);
        runSystems(&System::physicsStep);
        routines.resumeDue(Routines::Moment::AfterPhysicsStep);
        time.inPhysicsStep = false;
    }
}

void Runtime::startUnstarted() {
    // Runs until the queue is empty, so what an onStart adds to it is started in the same call.
    while (!unstarted.empty()) {
        const Ref<Component> component = unstarted.front();
        unstarted.pop_front();
        if (!component || !component->isRunning || component->isStarted || component->doomed()) continue;
        component->isStarted = true;
        newlyStarted.push_back(component);
        component->guarded([&] { component->onStart(); });
    }
    if (newlyStarted.empty()) return;

    const auto earlier = [](const Ref<Component>& a, const Ref<Component>& b) {
        return a->type().stepOrder < b->type().stepOrder;
    };
    std::ranges::stable_sort(newlyStarted, earlier);
    for (std::vector<Ref<Component>>& list : stepping) {
        // The comparison dereferences both sides, so emptied entries must go first.
        std::erase(list, nullptr);
        const auto added = list.insert(list.end(), newlyStarted.begin(), newlyStarted.end());
        // Sort and merge are both stable: a list with orders 0, 5 joined by newcomers with 0, -1
        // becomes -1, 0, 0, 5, the older 0 in front.
        std::inplace_merge(list.begin(), added, list.end(), earlier);
    }
    newlyStarted.clear();
}

void Runtime::runStep(Component::Step step, void (Component::*callback)()) {
    // Must come before the loop, because it inserts into the list walked below and would
    // invalidate the iteration. A component queued by a callback waits for the next
    // startUnstarted.
    startUnstarted();
    std::vector<Ref<Component>>& list = stepping[step];
    for (const Ref<Component>& entry : list) {
        Component* component = entry.get();
        if (component && component->isRunning) component->guarded([=] { (component->*callback)(); });
    }
    std::erase_if(list, [step](const Ref<Component>& component) { return !component || component->skips[step]; });
}

void Runtime::runSystems(void (System::*hook)()) {
    // By index: a hook may bring a service, and with it a system, to life.
    for (std::size_t index = 0; index < System::all.size(); ++index)  // NOLINT(modernize-loop-convert)
        logFailure([&] { (System::all[index]->*hook)(); });
}

void Runtime::destroyDoomed() {
    std::vector<Ref<Object>> objects;
    std::vector<Ref<Component>> components;

    // Everything says goodbye before anything is freed; a goodbye may doom more.
    for (std::size_t finished = 0;;) {
        for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
            if (object) objects.push_back(object);
        }
        std::vector<Ref<Component>> leaving = std::exchange(doomedComponents, {});
        components.insert(components.end(), leaving.begin(), leaving.end());
        // Walks every doomed object again in each round, so that parts added by a goodbye are
        // found too.
        for (const Ref<Object>& object : objects) {
            for (const Ref<Object>& part : object->subtree()) part->collect(leaving);
        }

        const std::size_t before = finished;
        for (const Ref<Component>& component : leaving) {
            if (!component || std::exchange(component->isFinished, true)) continue;
            ++finished;
            component->refresh();
            if (component->isCreated) component->guarded([&] { component->onDestroy(); });
        }
        // If A's onDestroy dooms B, round one finishes A, round two finishes B, and round three
        // finishes nobody and ends the loop.
        if (finished == before) break;
    }

    // Freeing a routine destroys what its body still holds, so it happens while the components
    // exist. For the same reason as in sweep, no routine may be running here.
    routines.sweep();
    for (const Ref<Component>& component : components) {
        if (!component) continue;
        const auto isIt = [target = component.get()](const auto& held) { return held.get() == target; };
        Object& holder = component->object();
        holder.noteReshaped();
        std::erase_if(holder.ownComponents, isIt);
    }
    for (const Ref<Object>& object : objects) {
        // The reference is empty when the object was listed twice or went with a doomed parent.
        if (object) object->detach();
    }
}

std::shared_ptr<const SceneLoad> Runtime::loadSceneAdditive(std::string name) {
    return additiveRequests.emplace_back(AdditiveRequest{std::move(name), std::make_shared<SceneLoad>()}).load;
}

void Runtime::loadRequestedScenes() {
    // Both requests are taken out first, so that those made during loading wait for the next
    // frame.
    const std::string replacement = std::exchange(requestedScene, {});
    const std::vector<AdditiveRequest> additions = std::exchange(additiveRequests, {});
    if (!replacement.empty()) logFailure([&] { enterScene(replacement, false); });
    for (const AdditiveRequest& request : additions) {
        // The load is marked done even after a failure, so done means that the request was
        // handled, not that the objects are there.
        logFailure([&] { enterScene(request.name, true); });
        *request.load = {1, true};
    }
    destroyDoomed();
}

void Runtime::enterScene(const std::string& name, bool additive) {
    // Reading and assembling come before any destruction: if either throws, the present objects
    // are untouched.
    const Node& objects = sources.scene(name);
    for (System* system : System::all) system->sceneComing(name, objects);
    Assembly assembly;
    assembly.addScene(objects);

    if (!additive) {
        for (const auto& top : stage->ownChildren) {
            if (!top->isKept) top->destroy();
        }
        destroyDoomed();
        runSystems(&System::betweenScenes);
        Time::state.sceneLoadedAt = Time::now();
    }
    // Set before bringToLife, so that callbacks of the new objects already see this name.
    currentScene = name;
    assembly.bringToLife({});
    if (!additive) notifyAll(&Component::onSceneLoaded);
}

void Runtime::expectScene(const std::string& name) {
    logFailure([&] {
        const Node& objects = sources.scene(name);
        for (System* system : System::all) system->sceneExpected(name, objects);
    });
}

std::vector<Ref<Object>> Runtime::load(const Node& objects) {
    Assembly assembly;
    assembly.addScene(objects);
    return assembly.bringToLife({});
}

int Runtime::readLayer(const Node& node) const {
    const std::string& text = node.text();
    // Names are tried before numbers. With the names Default and Player, "Player" gives 1 and "7"
    // gives 7, while "40", "-3" and an empty text throw.
    const auto named = std::ranges::find(layerNames, text);
    if (!text.empty() && named != layerNames.end()) return static_cast<int>(named - layerNames.begin());
    const int layer = !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) ? node.toInt() : -1;
    if (layer < 0 || layer > 31) throw node.error(fmt::format("unknown layer '{}'", text));
    return layer;
}

// Asks doomed() as each object is reached, so one that an earlier notice doomed gets none.
template <class... Args>
void Runtime::notifyAll(void (Component::*notice)(Args...), Args... arguments) {
    for (const Ref<Object>& object : stage->subtree(Inactive::Skip)) {
        if (!object->doomed()) object->notify(notice, arguments...);
    }
}

void Runtime::setApplicationPaused(bool paused) {
    // The flag changes before the notices go out, and repeating the same value sends none.
    if (std::exchange(inBackground, paused) == paused) return;
    notifyAll(&Component::onApplicationPause, paused);
    for (System* system : std::vector(System::all)) logFailure([&] { system->applicationPaused(paused); });
}

void Runtime::shutDown() {
    notifyAll(&Component::onApplicationQuit);
    // A goodbye may create an object, as asking for a singleton does.
    constexpr int MOST_ROUNDS = 4;
    // Kept objects are destroyed too. The bound ends the loop when goodbyes go on creating
    // objects.
    for (int round = 0; round < MOST_ROUNDS && stage->childCount() > 0; ++round) {
        for (const auto& top : stage->ownChildren) top->destroy();
        destroyDoomed();
    }
    routines.sweep();
}

}  // namespace qm
