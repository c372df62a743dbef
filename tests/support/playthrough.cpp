/*
 * Starts a whole game offscreen from a `Launch` and brings it to the point where a test begins:
 * the main menu, a level or a challenge. The three factories share one private constructor, which
 * waits for the menu, runs `prepare` and then takes the steps that the factory passes in.
 */
#include "support/playthrough.h"

#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/play/gameflow_controller.h"
#include "platform/core/calendar.h"
#include "platform/render/graphics.h"
#include "state/prefs_keys_main.h"
#include "support/kept_assets.h"

namespace qm {
namespace {

/// Noon on 1 June 2026, so that no test depends on the day it runs.
constexpr double LAUNCH_DATE = 1'780'315'200;

EngineOptions engineOptions(const Launch& launch, const std::filesystem::path& scratch) {
    EngineOptions options;
    options.dataFolder = launch.dataFolder.empty() ? scratch : launch.dataFolder;
    options.window = {.width = launch.width,
                      .height = launch.height,
                      .vsync = false,
                      .drawing = launch.pictures || launch.drawEveryFrame,
                      .offscreen = true};
    // A run that draws every frame is measured, so it also pays for its sound, which goes nowhere.
    options.sound = launch.drawEveryFrame;
    // Tells OpenAL Soft to use its null output, and must happen before the engine opens its sound.
    if (options.sound) setenv("ALSOFT_DRIVERS", "null", true);
    options.network = launch.network;
    options.seed = launch.seed;
    return options;
}

void enterLevel(std::string_view name, const Launch& launch, bool challenge) {
    const std::optional<LevelParams> level = Levels::Instance()->getLevelByString(name);
    if (!level) throw std::runtime_error("there is no level " + std::string(name));
    // Unless the launch asks for them, the tutorial and the upgrade prompt are marked as over
    // before the level loads.
    if (!launch.tutorial) PrefsKeysMain::setFirstLaunch(false);
    if (!launch.upgradePrompts) PrefsKeys::setTimeToUpgradeShown(true);
    Levels::Instance()->loadLevel(*level, true, challenge);
}

}  // namespace

// The options use the path of `scratch` and the game uses the options, so the members have to be
// declared in that order.
Playthrough::Playthrough(const Launch& launch) : options(engineOptions(launch, scratch.path())), game(options) {
    // The date starts at the fixed noon and moves on with the game's real time.
    calendar::setSource([] { return LAUNCH_DATE + Time::real(); });
    graphics().drawsEveryFrame = launch.drawEveryFrame;
    handOverKeptAssets();
}

Playthrough::~Playthrough() {
    noteAssetsRead();
}

// Once the delegated constructor has finished, the object counts as constructed. An exception from
// `prepare` or `fromMenu` therefore still runs the destructor.
Playthrough::Playthrough(const Launch& launch, const std::function<void(Playthrough&)>& fromMenu)
    : Playthrough(launch) {
    waitForScene("MainMenu");
    // Runs in the main menu, where `Levels` can be changed, and before any step that loads a
    // level.
    if (launch.prepare) launch.prepare();
    fromMenu(*this);
}

Playthrough Playthrough::atMenu(const Launch& launch) {
    // The result is built directly in the caller's object, so the reference that a callback gets
    // is to the final game and not to one that is moved later.
    return Playthrough(launch, [](Playthrough&) {});
}

Playthrough Playthrough::inLevel(std::string_view level, const Launch& launch) {
    return Playthrough(launch, [&](Playthrough& game) {
        enterLevel(level, launch, false);
        game.waitForPlay();
    });
}

Playthrough Playthrough::inChallenge(std::string_view level, const Launch& launch) {
    return Playthrough(launch, [&](Playthrough& game) {
        enterLevel(level, launch, true);
        game.waitUntil("the challenge's clock", [] {
            const auto controller = Object::findFirst<GameflowController>();
            // There is no controller until the level has loaded, so it is looked up again at each
            // check.
            return controller && controller->isInvoking(&GameflowController::countTime);
        });
    });
}

Playthrough& Playthrough::waitForPlay() {
    waitUntil("the dog to be free", [] {
        // While the level loads there is no dog yet, which counts as not ready and keeps the wait
        // going.
        if (!Object::findWithTag("Player")) return false;
        const GameState& state = *GameState::Instance();
        return state.initializedScene && !state.cinematicAcive;
    });
    return *this;
}

Object& Playthrough::dog() const {
    // Needs a level with a dog in it, as after `waitForPlay`; the result is not checked here.
    return *Object::findWithTag("Player");
}

}  // namespace qm
