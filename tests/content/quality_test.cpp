/*
 * Checks how a quality level is derived from the screen, how it is stored and applied, and what
 * the scene's components make of it. Levels run from 0 to 2. The controller's share is fog, sky,
 * culling and camera settings; the adapters at the end are run once for each level against one
 * common scene. Where a test picks a level, it does so before loading the objects that react to
 * it.
 */
#include <gmock/gmock.h>

#include "content/quality/quality_controller.h"
#include "content/quality/quality_initializer.h"
#include "flow/doors/game_mode_controller.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "state/prefs_keys_main.h"
#include "support/log_capture.h"
#include "support/sandbox.h"

namespace qm {
namespace {

// Stores the level as well as applying it, so that the preference and the engine agree.
// TheEnginesPresetWinsOverTheStoredLevel sets them apart on purpose.
void chooseQuality(int level) {
    PrefsKeysMain::setQuality(level);
    QualityInitializer::applyQualityIfDifferent(level);
}

TEST(Quality, TheFirstLevelFollowsFromTheScreen) {
    struct Device {
        glm::ivec2 pixels;
        float dpi;
        int level;
    };
    // Pixels alone do not decide. 2560x1600 at 320 dpi and 1280x800 at 160 dpi both measure 8 by 5
    // inches, yet get 1 and 0; 1280x720 at 320 dpi has fewer pixels than the latter and gets 1,
    // being only 4 inches wide. 1080x1700 shows that an upright screen is judged like a wide one.
    for (const auto& [pixels, dpi, level] :
         {Device{{2560, 1600}, 320, 1}, Device{{1920, 1080}, 440, 2}, Device{{1080, 1700}, 440, 2},
          Device{{1280, 720}, 320, 1}, Device{{1280, 800}, 160, 0}, Device{{1149, 540}, 320, 0}}) {
        EXPECT_EQ(QualityAndroidSettings::levelFor(pixels, QualityAndroidSettings::isTabletSized(pixels, dpi)), level)
            << pixels.x << "x" << pixels.y;
    }
}

TEST(Quality, ATabletIsKnownByItsScreenAsTheLevelIs) {
    EngineOptions options;
    options.window.width = 800;
    options.window.height = 450;
    options.window.screen = {1280, 800};
    Sandbox sandbox(options);
    const Window& window = graphics().window();
    const Vec2 screen(window.displaySize());
    // Guards the premise: if window and screen gave the same answer, the last check could pass
    // with the wrong one of them in use.
    ASSERT_NE(QualityAndroidSettings::isTabletSized(screen, window.dpi()),
              QualityAndroidSettings::isTabletSized(window.size(), window.dpi()))
        << "a window that is small on a large screen";
    const Ref<Object> settings = sandbox.load("- QualityAndroidSettings: {}");
    EXPECT_EQ(settings->get<QualityAndroidSettings>()->IsTablet(),
              QualityAndroidSettings::isTabletSized(screen, window.dpi()));
}

TEST(Quality, TheEnginesPresetWinsOverTheStoredLevel) {
    Sandbox sandbox;
    PrefsKeysMain::setQuality(2);
    QualityInitializer::applyQuality(1);
    // Has to be listening before the load, since the message is written while the controller
    // starts.
    LogCapture log;
    sandbox.load("- {prefab: quality_day, active: true}");

    EXPECT_EQ(QualityController::Instance()->QualityLevel(), 1);
    EXPECT_THAT(log.text(), testing::HasSubstr("QualityController : quality settings don't match player prefs"));
}

TEST(Quality, DayAndNightHaveTheirFogAndSkyUntilTheSceneEnds) {
    Sandbox sandbox;
    const Atmosphere& air = graphics().atmosphere;
    sandbox.load("- {prefab: quality_day, active: true}");
    EXPECT_EQ(air.fog.color, (Color{0.686f, 0.87f, 0.93f}));
    EXPECT_EQ(air.sky->sky.horizon, air.fog.color);

    runtime().library().addScene("Empty", {});
    runtime().loadScene("Empty");
    // The scene change takes effect with the next frame, and the fog of the day scene must be gone
    // by then.
    sandbox.frames();
    EXPECT_FALSE(air.fog.enabled);

    Object::create("GameModeController");
    // Set before the night prefab is loaded, so that its controller starts in night mode.
    GameModeController::Instance()->nightMode = true;
    sandbox.load("- {prefab: quality_night, active: true}");
    EXPECT_EQ(air.fog.color, (Color{0.37f, 0.25f, 0.34f}));
    EXPECT_EQ(air.sky->sky.horizon, air.fog.color);
}

TEST(Quality, ASceneWithoutSettingsAppliesNothingAndWaitsFiveSeconds) {
    Sandbox sandbox;
    const Ref<Camera> camera = sandbox.load("- {Camera: {farPlane: 77}, CameraCullingQuality: {}}")->get<Camera>();
    sandbox.frames();
    EXPECT_EQ(camera->farPlane, 77);
    // Instance() is usable here although the scene contains no controller, and it answers with
    // defaults.
    EXPECT_EQ(QualityController::Instance()->getTimeToLaunchGame(), 5);
    EXPECT_FALSE(QualityController::Instance()->getShadowsEnabled());
}

TEST(Quality, ALaterCullingMaskWinsAndOneWithoutADistanceIsSkipped) {
    Sandbox sandbox;
    // Masks and distances pair up by index: layers 8 and 9 get 12, then layer 9 gets 30. The third
    // mask has no distance and is skipped, so layer 8 keeps 12 and layer 10 stays at 0.
    sandbox.load(R"(
- QualityController:
    qualityCullingMasks: [[8, 9], [9], [8, 10]]
    backgroundColor: "#ff0000"
    androidSettings: [{cameraDistance: 40, cullingDistances: [12, 30], useCubemap: false}]
- {name: Eye, Camera: {}, CameraCullingQuality: {}}
)");
    sandbox.frames();
    const Camera& camera = componentOn<Camera>("Eye");
    EXPECT_EQ(camera.farPlane, 40);
    // The end pointer is exclusive, so these are layers 8, 9 and 10.
    EXPECT_THAT(std::vector(&camera.cullDistances[8], &camera.cullDistances[11]), testing::ElementsAre(12, 30, 0));
    // With useCubemap off, the camera clears to the background colour instead of the sky.
    EXPECT_EQ(camera.clear, Camera::Clear::Color);
    EXPECT_EQ(camera.background, (Color{1, 0, 0}));
}

class QualityAdapters : public testing::TestWithParam<int> {};

TEST_P(QualityAdapters, WithAMinimumOfOne) {
    Sandbox sandbox;
    const int level = GetParam();
    chooseQuality(level);
    // Each threshold in the scene is 1, so the three levels fall below it, on it and above it.
    sandbox.load(R"(
- {prefab: quality_day, active: true}
- {name: Extra, QualitySpawner: {objectToDisable: ., minimumQualityLevel: 1}}
- {name: Fan, SimpleRotate: {}, QualityRotationEnabler: {requiredLevelToRotate: 1}}
- {name: Painted, Renderer: {}, ChangeCustomColor: {newMaterial: glow, minimumQualityToChange: 1}}
- {name: Loaded, Renderer: [glow], PlatformMaterialLoader: [{materialName: glass}, {materialName: nonesuch}]}
- {scale: 2, children: [{prefab: blob_shadow, with: {size: 0.5}}]}
- QualityMeshReplacer: {minimumQualityToReplace: 1, lqMesh: Coarse/skin, hqMesh: Fine/skin}
  children: [{name: Coarse, Model: dog_00}, {name: Fine, Model: dog_01, set: {skin: {active: false}}}]
)");
    // The fan needs frames to pass before its angle can leave zero.
    sandbox.frames(2);

    EXPECT_EQ(objectNamed("Extra").activeSelf(), level >= 1);
    EXPECT_EQ(objectNamed("Fan").eulerAngles().y > 0, level >= 1);
    EXPECT_EQ(componentOn<Renderer>("Painted").material() != nullptr, level >= 1);
    // Holds at all three levels: the loader that names an unknown material leaves the one set by
    // its neighbour alone.
    EXPECT_EQ(componentOn<Renderer>("Loaded").material(), Material::find("glass"));
    EXPECT_EQ(componentOn<BlobShadow>("BlobShadow").enabled(), level == 0);
    // At level 0 the shadow is in use and its size takes on the parent's scale, 0.5 * 2 = 1. At
    // the other levels it is off and keeps 0.5.
    EXPECT_EQ(componentOn<BlobShadow>("BlobShadow").size, level == 0 ? 1 : 0.5f);
    // Unlike the other adapters, the mesh replacer acts only above its minimum, so level 1 still
    // shows Coarse.
    EXPECT_EQ(Object::find("skin")->parent()->name(), level > 1 ? "Fine" : "Coarse");
    // The unused model is removed, not just hidden.
    EXPECT_FALSE(Object::find(level > 1 ? "Coarse" : "Fine"));
}

INSTANTIATE_TEST_SUITE_P(Level, QualityAdapters, testing::Values(0, 1, 2));

}  // namespace
}  // namespace qm
