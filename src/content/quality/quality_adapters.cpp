/*
 * Fits scene objects to the quality level, the shadow setting or the platform's material when they
 * come to life. Each component reads its setting in onCreate or onStart and then swaps, switches
 * off or adjusts what it points at. Several look for a sibling component when no reference was
 * authored, and do nothing if that is missing too. The choice is made once, so these methods do
 * not pick up a level that changes afterwards.
 */
#include "content/quality/quality_adapters.h"

#include "content/quality/quality_controller.h"
#include "platform/animation/animation.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"
#include "world/ambience/simple_rotate.h"

namespace qm {
namespace {

int qualityLevel() {
    return QualityController::Instance()->QualityLevel();
}

}  // namespace

void QualityMeshReplacer::describe(Type<QualityMeshReplacer>& type) {
    type.field("minimumQualityToReplace", &QualityMeshReplacer::minimumQualityToReplace)
        .field("lqMesh", &QualityMeshReplacer::lqMesh)
        .field("hqMesh", &QualityMeshReplacer::hqMesh);
}

void QualityMeshReplacer::onCreate() {
    if (!lqMesh || !hqMesh) return;
    // The comparison is strict, unlike those of the other components here: with a minimum of 2,
    // level 2 still keeps lqMesh and level 3 is the first to keep hqMesh.
    const bool detailed = qualityLevel() > minimumQualityToReplace;
    const SkinnedRenderer& kept = detailed ? *hqMesh : *lqMesh;
    const SkinnedRenderer& dropped = detailed ? *lqMesh : *hqMesh;

    kept.object().setActive(true);
    // Meshes that share a root bone must keep their skeleton, so it is removed only when the bones
    // differ. What goes is the parent of the dropped root bone, so the kept mesh's bones must not
    // hang under that parent.
    if (dropped.rootBone && dropped.rootBone != kept.rootBone) {
        if (const Ref<Object> skeleton = dropped.rootBone->parent()) skeleton->destroy();
    }
    dropped.object().destroy();
    if (const Ref<Animation> animation = sibling<Animation>()) animation->playDefault();
}

void QualityRotationEnabler::describe(Type<QualityRotationEnabler>& type) {
    type.field("rotateToDisable", &QualityRotationEnabler::rotateToDisable)
        .field("requiredLevelToRotate", &QualityRotationEnabler::requiredLevelToRotate);
}

void QualityRotationEnabler::onStart() {
    if (!rotateToDisable) rotateToDisable = sibling<SimpleRotate>();
    // Sets the state both ways: with a required level of 2, level 1 stops the rotation and level 2
    // turns it on, even if it was authored as disabled.
    if (rotateToDisable) rotateToDisable->setEnabled(qualityLevel() >= requiredLevelToRotate);
}

void QualitySpawner::describe(Type<QualitySpawner>& type) {
    type.field("objectToDisable", &QualitySpawner::objectToDisable)
        .field("minimumQualityLevel", &QualitySpawner::minimumQualityLevel);
}

void QualitySpawner::onStart() {
    // This only switches off. An object that was authored inactive stays so at a sufficient level.
    if (objectToDisable && qualityLevel() < minimumQualityLevel) objectToDisable->setActive(false);
}

void BlobShadowQuality::describe(Type<BlobShadowQuality>& type) {
    type.field("shadowProjector", &BlobShadowQuality::shadowProjector);
}

void BlobShadowQuality::onStart() {
    if (!shadowProjector) shadowProjector = sibling<BlobShadow>();
    if (!shadowProjector) return;
    // The blob stands in for real shadows, so only one of the two is shown.
    if (QualityController::Instance()->getShadowsEnabled()) {
        shadowProjector->setEnabled(false);
    } else if (const Ref<Object> parent = object().parent()) {
        // Size and reach follow the parent's height scale: under a parent scaled to 0.5, a size of
        // 2 becomes 1. They are multiplied in place, so running this twice would scale them twice.
        shadowProjector->size *= parent->localScale().y;
        shadowProjector->reach *= parent->localScale().y;
    }
}

void CameraCullingQuality::onStart() {
    if (const Ref<Camera> camera = sibling<Camera>()) QualityController::Instance()->setUpCameraDistances(*camera);
}

void ChangeCustomColor::describe(Type<ChangeCustomColor>& type) {
    type.field("newMaterial", &ChangeCustomColor::newMaterial)
        .field("_renderer", &ChangeCustomColor::_renderer)
        .field("minimumQualityToChange", &ChangeCustomColor::minimumQualityToChange);
}

void ChangeCustomColor::onStart() {
    // A minimum of 0 or less means that the material changes at every level, and the level is then
    // not even asked for.
    if (minimumQualityToChange > 0 && qualityLevel() < minimumQualityToChange) return;
    const Ref<Renderer> renderer = _renderer ? _renderer : sibling<Renderer>();
    if (renderer && newMaterial) renderer->setMaterial(newMaterial);
}

void PlatformMaterialLoader::describe(Type<PlatformMaterialLoader>& type) {
    type.field("materialName", &PlatformMaterialLoader::materialName)
        .field("switchMaterialForIOS", &PlatformMaterialLoader::switchMaterialForIOS)
        .field("switchMaterialForAndroid", &PlatformMaterialLoader::switchMaterialForAndroid)
        .field("renderer_", &PlatformMaterialLoader::renderer_);
}

void PlatformMaterialLoader::onCreate() {
    if (!renderer_) renderer_ = sibling<Renderer>();
    if (!renderer_ || !switchMaterialForAndroid) return;
    // A name that finds no material leaves the renderer with the one it has.
    if (const MaterialPtr material = Material::find(materialName)) renderer_->setMaterial(material);
}

}  // namespace qm
