/*
 * Turns the quality level into fog, sky, shadow and camera settings. On creation the controller
 * settles on a level, finds that level's entry in androidSettings and writes it to the shared
 * graphics state; a camera is set up when a caller passes it to setUpCameraDistances. These steps
 * get their entry from currentParams, and a level without one leaves graphics and cameras as they
 * are. Instance() and onCreate fill the same static reference, whichever comes first.
 */
#include "content/quality/quality_controller.h"

#include "flow/doors/game_mode_controller.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/singleton.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

constexpr float DEFAULT_LAUNCH_WAIT = 5;
constexpr Color DAY_FOG{0.686f, 0.87f, 0.93f};
constexpr Color NIGHT_FOG{0.37f, 0.25f, 0.34f};

MaterialPtr findSkybox(const std::string& name) {
    return Material::find("Skyboxes/" + name);
}

void applyFog(const QualityLevelParams& params) {
    Fog& fog = graphics().atmosphere.fog;
    fog.enabled = params.fogEnabled;
    // With fog off, colour, density and range keep their earlier values.
    if (!fog.enabled) return;

    const Ref<GameModeController> gameMode = GameModeController::Instance();
    fog.color = gameMode && gameMode->isNightMode() ? NIGHT_FOG : DAY_FOG;
    // A density of 0 keeps the one already set.
    if (params.fogDensity != 0) fog.density = params.fogDensity;
    fog.start = params.fogStart;
    fog.end = params.fogEnd;
}

// A level without a cubemap clears the sky whatever the name; a name that finds no material leaves
// the current sky in place.
void applySkybox(const QualityLevelParams& params, const std::string& name) {
    if (!params.useCubemap) {
        graphics().atmosphere.sky = nullptr;
    } else if (const MaterialPtr skybox = findSkybox(name)) {
        graphics().atmosphere.sky = skybox;
    }
}

}  // namespace

void QualityLevelParams::describe(Record<QualityLevelParams>& record) {
    record.field("useCubemap", &QualityLevelParams::useCubemap)
        .field("sceneLoadTime", &QualityLevelParams::sceneLoadTime)
        .field("shadowsEnabled", &QualityLevelParams::shadowsEnabled)
        .field("cameraDistance", &QualityLevelParams::cameraDistance)
        .field("fogStart", &QualityLevelParams::fogStart)
        .field("fogEnd", &QualityLevelParams::fogEnd)
        .field("fogDensity", &QualityLevelParams::fogDensity)
        .field("fogEnabled", &QualityLevelParams::fogEnabled)
        .field("cullingDistances", &QualityLevelParams::cullingDistances);
}

void QualityController::describe(Type<QualityController>& type) {
    type.field("qualityCullingMasks", &QualityController::qualityCullingMasks)
        .field("androidSettings", &QualityController::androidSettings)
        .field("iosSettings", &QualityController::iosSettings)
        .field("otherSettings", &QualityController::otherSettings)
        .field("skyboxName", &QualityController::skyboxName)
        .field("backgroundColor", &QualityController::backgroundColor)
        .field("skyboxBundle", &QualityController::skyboxBundle);
}

Ref<QualityController> QualityController::Instance() {
    if (!instance) instance = findOrCreateSingleton<QualityController>();
    return instance;
}

bool QualityController::getShadowsEnabled() const {
    const QualityLevelParams* params = currentParams();
    return params && params->shadowsEnabled;
}

float QualityController::getTimeToLaunchGame() const {
    const QualityLevelParams* params = currentParams();
    return params ? params->sceneLoadTime : DEFAULT_LAUNCH_WAIT;
}

void QualityController::setUpCameraDistances(Camera& cam) const {
    const QualityLevelParams* params = currentParams();
    if (!params) return;
    cam.farPlane = params->cameraDistance;
    // Without masks just the far plane changes; cull distances, clear mode and background stay the
    // camera's own.
    if (qualityCullingMasks.empty()) return;

    cam.cullDistances = {};
    // Stops at the shorter list: with 3 masks and 2 distances the third mask has no effect. A
    // layer in both remaining masks gets the second distance, since later masks overwrite earlier
    // ones.
    for (std::size_t mask = 0; mask < std::min(qualityCullingMasks.size(), params->cullingDistances.size()); ++mask) {
        for (int layer = 0; layer < LAYER_COUNT; ++layer) {
            if (qualityCullingMasks[mask].contains(layer)) cam.cullDistances[layer] = params->cullingDistances[mask];
        }
    }
    cam.clear = params->useCubemap ? Camera::Clear::Sky : Camera::Clear::Color;
    if (!params->useCubemap) cam.background = backgroundColor;
}

void QualityController::onCreate() {
    if (!instance) instance = this;
    instance->loadQuality();
}

// An empty name is valid and means no lookup.
void QualityController::validate() const {
    if (!skyboxName.empty() && !findSkybox(skyboxName)) {
        throw std::runtime_error(fmt::format("unknown material 'Skyboxes/{}'", skyboxName));
    }
}

void QualityController::loadQuality() {
    qualityLevel = PrefsKeysMain::getQuality(0);
    // The engine's level wins over the saved one: with 2 saved and 1 in force, the controller
    // works with 1. This has to be settled before currentParams picks an entry.
    if (graphics().quality() != qualityLevel) {
        logWarning("QualityController : quality settings don't match player prefs");
        qualityLevel = graphics().quality();
    }
    const QualityLevelParams* params = currentParams();
    if (!params) return;
    applyFog(*params);
    applySkybox(*params, skyboxName);
    graphics().shadowsEnabled = params->shadowsEnabled;
}

const QualityLevelParams* QualityController::currentParams() const {
    // The cast turns a negative level into a huge index, so -1 fails the test just as 3 does with
    // three entries.
    return std::size_t(qualityLevel) < androidSettings.size() ? &androidSettings[qualityLevel] : nullptr;
}

}  // namespace qm
