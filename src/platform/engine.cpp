/*
 * Builds the platform's services in one fixed order, connects them, drives them frame by frame and
 * takes them down in reverse. `EngineOptions` decides what they get: a data folder or none, a
 * sound device or none, the use of the desktop or not. The constructor also seeds the shared
 * generator and registers the types with the runtime. Each frame then goes from input through the
 * runtime to saving, and the destructor shuts the runtime down before the services go.
 */
#include "platform/engine.h"

#include "platform/animation/types.h"
#include "platform/audio/audio.h"
#include "platform/audio/types.h"
#include "platform/cloud/cloud.h"
#include "platform/cloud/credential_store.h"
#include "platform/core/frame_phases.h"
#include "platform/core/heap.h"
#include "platform/core/random.h"
#include "platform/fracture/types.h"
#include "platform/http/http.h"
#include "platform/http/reachability.h"
#include "platform/input/input.h"
#include "platform/input/types.h"
#include "platform/physics/physics.h"
#include "platform/physics/types.h"
#include "platform/prefs/prefs.h"
#include "platform/realtime/realtime.h"
#include "platform/realtime/types.h"
#include "platform/render/graphics.h"
#include "platform/render/loaded_assets.h"
#include "platform/render/prefetch.h"
#include "platform/render/types.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "platform/sequencer/types.h"
#include "platform/services/adverts/advert_networks.h"
#include "platform/services/analytics_sinks.h"
#include "platform/services/device.h"
#include "platform/services/game_services.h"
#include "platform/services/game_services_view.h"
#include "platform/services/notifications/notification_scheduler.h"
#include "platform/services/notifications/push_service.h"
#include "platform/services/packs/pack_cache.h"
#include "platform/services/replay/replay_recorder.h"
#include "platform/services/sharing/social_client.h"
#include "platform/services/types.h"
#include "platform/widgets/types.h"
#include "platform/widgets/widgets.h"

namespace qm {

/// Everything that lives in the data folder. Without one, it keeps nothing.
struct Storage {
    explicit Storage(const std::filesystem::path& path)
        : folder(path.empty() ? nullptr : std::make_unique<DataFolder>(path)),
          prefs(folder ? Prefs(*folder) : Prefs()),
          analytics(folder ? path / "analytics" : path) {}

    // Must stay above `prefs`, which is built from it and has to end before it.
    std::unique_ptr<DataFolder> folder;
    Prefs prefs;
    AnalyticsSinks analytics;
};

/// Somebody sits in front of the game, so it may use their desktop.
static bool isAttended(const EngineOptions& options) {
    // Both parts are needed: an offscreen window draws with nobody watching, and by default
    // `drawing` is false, so a plain test is unattended.
    return options.window.drawing && !options.window.offscreen;
}

/// The stand-ins for the outside services. Without a data folder, they keep nothing.
struct StandIns {
    explicit StandIns(const EngineOptions& options)
        : outbox(pathIn(options, "outbox")),
          notifications(pathIn(options, "notifications.json"), isAttended(options)),
          push(pathIn(options, "push_token")),
          packs(pathIn(options, "packs")) {}

    static std::filesystem::path pathIn(const EngineOptions& options, const char* name) {
        // An empty folder stays empty. Joined with "outbox" it would become the relative path
        // "outbox", and files would land in the working directory.
        return options.dataFolder.empty() ? options.dataFolder : options.dataFolder / name;
    }

    Outbox outbox;
    SocialClient social;
    NotificationScheduler notifications;
    PushService push;
    PackCache packs;
    InterstitialNetwork interstitials;
    VideoNetwork videos;
    ReplayRecorder recorder;
};

/// In the order of construction, which is also the order in which their hooks run.
struct Engine::Services {
    // Members that are not listed here are default-constructed at their place in the declaration.
    // Only the order of the members below counts, not the order of this list.
    explicit Services(const EngineOptions& options)
        : storage(options.dataFolder),
          device(isAttended(options), !options.network.offline),
          gameServices(options.dataFolder),
          reachability(options.network),
          http(options.network),
          credentials(options.dataFolder, isAttended(options)),
          graphics(options.window),
          audio(options.sound ? SoundOutput::Device : SoundOutput::None),
          realtime(options.network),
          standIns(options) {}

    // First, so that it goes last: whatever ends before it may still look an asset up.
    LoadedAssets loaded;
    Prefetch prefetch;
    Storage storage;
    Device device;
    GameServices gameServices;
    Runtime runtime;
    Reachability reachability;
    Http http;
    Cloud cloud;
    CredentialStore credentials;
    Graphics graphics;
    Input input;
    Audio audio;
    Widgets widgets;
    Physics physics;
    Realtime realtime;
    StandIns standIns;
};

Engine::Engine(const EngineOptions& options) {
    prepareHeap();
    // Has to come before the lines below, which reach the services through their global accessors.
    services = std::make_unique<Services>(options);
    // The generator outlives the engine, so each new engine restarts it. Seeding after the
    // services are built keeps any draw of theirs out of the game's sequence.
    rng() = Random(options.seed);
    // Holds a reference to the window of `Graphics`, which is declared before `Input` and so
    // outlives it. The size is read at each call, so it follows a resize.
    input().attachWindow([&window = graphics().window()] {
        return Screen{window.width(), window.height(), window.dpi(), window.pixelsPerPoint()};
    });
    // The runtime belongs to this engine, so a second engine has to register every type again.
    registerAudioTypes(runtime().types());
    registerInputTypes(runtime().types());
    registerAnimationTypes(runtime().types());
    registerRenderTypes(runtime().types());
    registerPhysicsTypes(runtime().types());
    registerFractureTypes(runtime().types());
    registerRealtimeTypes(runtime().types());
    registerSequencerTypes(runtime().types());
    registerServicesTypes(runtime().types());
    registerWidgetsTypes(runtime().types());
    runtime().types().add<GameServicesView>();
    // Finds the widgets at each call. They end before `Graphics` does, so the overlay can be drawn
    // only while they live.
    graphics().drawOverlay = [](DrawList& list) { widgets().drawInto(list); };
}

Engine::~Engine() {
    // The body runs before `services` is destroyed, so what ends in the scene can still reach
    // every service.
    runtime().shutDown();
}

void Engine::frame(double realSeconds) {
    FramePhases::clear();
    {
        const FramePhases::Timer timer(FramePhase::Input);
        // Polled before the runtime's frame, so that the scene works with this frame's input. The
        // block ends the timer before anything else runs.
        input().poll(static_cast<float>(realSeconds));
    }
    const WindowEvents& events = input().windowEvents();
    // No value means no change. A value of false still passes this test and resumes the game.
    if (events.paused) runtime().setApplicationPaused(*events.paused);
    if (events.quit) runtime().requestQuit();
    if (Window& window = graphics().window(); input().claim(Key::F11)) window.setFullscreen(!window.isFullscreen());
    runtime().frame(realSeconds);
    const FramePhases::Timer timer(FramePhase::Saving);
    // Comes after the runtime's frame, so that preferences changed in it are part of this commit.
    prefs().commit();
}

}  // namespace qm
