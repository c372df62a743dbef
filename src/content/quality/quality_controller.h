#pragma once

#include <string>
#include <vector>

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace qm {

class Camera;

/// What a scene looks like at one quality level.
struct QualityLevelParams {
    static void describe(Record<QualityLevelParams>& record);

    bool useCubemap = true;   ///< the sky shows, not the background colour
    float sceneLoadTime = 0;  ///< the wait between loading a level and setting it up
    bool shadowsEnabled = false;
    float cameraDistance = 20;
    float fogStart = 15;
    float fogEnd = 25;
    float fogDensity = 0.02f;
    bool fogEnabled = true;
    std::vector<float> cullingDistances;  ///< one for each of the controller's masks
};

/// Applies the player's quality level to its scene's fog, sky, shadows and cameras. It reads the level once, when it
/// is created, so a change shows from the next scene on.
class QualityController : public Component {
public:
    static void describe(Type<QualityController>& type);
    /// Never empty: a scene without a controller gets one that applies nothing.
    static Ref<QualityController> Instance();

    int QualityLevel() const { return qualityLevel; }
    const std::vector<QualityLevelParams>& ActiveListOfLevelParams() const { return androidSettings; }
    bool getShadowsEnabled() const;
    /// How long a level waits after loading before it sets itself up.
    float getTimeToLaunchGame() const;
    void setUpCameraDistances(Camera& cam) const;

private:
    void onCreate() override;
    void validate() const override;

    void loadQuality();
    /// Null when the list has no entry for the level.
    const QualityLevelParams* currentParams() const;

    static inline Ref<QualityController> instance;

    int qualityLevel = 0;
    std::vector<LayerMask> qualityCullingMasks;
    std::vector<QualityLevelParams> androidSettings;  ///< by level; in use on every platform
    std::vector<QualityLevelParams> iosSettings;
    std::vector<QualityLevelParams> otherSettings;
    std::string skyboxName;
    Color backgroundColor = Color::black();
    std::string skyboxBundle = "FirstBundle";
};

}  // namespace qm
