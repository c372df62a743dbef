#pragma once

#include <string>

#include "platform/render/material.h"
#include "platform/scene/component.h"

// Small components that each fit one object to the scene's quality level, once.
namespace qm {

class BlobShadow;
class Renderer;
class SimpleRotate;
class SkinnedRenderer;

/// Keeps one of two versions of a character: the detailed one only above `minimumQualityToReplace`.
class QualityMeshReplacer : public Component {
public:
    static void describe(Type<QualityMeshReplacer>& type);

private:
    void onCreate() override;

    int minimumQualityToReplace = 0;
    Ref<SkinnedRenderer> lqMesh;
    Ref<SkinnedRenderer> hqMesh;
};

/// Lets an object spin from a quality level on.
class QualityRotationEnabler : public Component {
public:
    static void describe(Type<QualityRotationEnabler>& type);

private:
    void onStart() override;

    Ref<SimpleRotate> rotateToDisable;  ///< by default the one on this object
    int requiredLevelToRotate = 0;
};

/// Hides an object below a quality level.
class QualitySpawner : public Component {
public:
    static void describe(Type<QualitySpawner>& type);

private:
    void onStart() override;

    Ref<Object> objectToDisable;
    int minimumQualityLevel = 0;
};

/// Switches its object's blob shadow off where there are real ones, and otherwise sizes it to the parent.
class BlobShadowQuality : public Component {
public:
    static void describe(Type<BlobShadowQuality>& type);

private:
    void onStart() override;

    Ref<BlobShadow> shadowProjector;
};

/// Gives its object's camera the level's far plane and culling distances.
class CameraCullingQuality : public Component {
private:
    void onStart() override;
};

/// Repaints a prop from a quality level on.
class ChangeCustomColor : public Component {
public:
    static void describe(Type<ChangeCustomColor>& type);

    MaterialPtr newMaterial;
    int minimumQualityToChange = 0;

private:
    void onStart() override;

    Ref<Renderer> _renderer;  ///< by default the one on this object
};

/// Puts a material on a renderer by name, when there is one of that name.
class PlatformMaterialLoader : public Component {
public:
    static void describe(Type<PlatformMaterialLoader>& type);

private:
    void onCreate() override;

    std::string materialName;
    bool switchMaterialForIOS = true;
    bool switchMaterialForAndroid = true;
    Ref<Renderer> renderer_;  ///< by default the one on this object
};

}  // namespace qm
