/*
 * Enters the content components in the type registry, grouped by area: quality, quality adapters,
 * packs and shader swapping.
 */
#include "content/types.h"

#include "content/packs/pack_components.h"
#include "content/quality/quality_adapters.h"
#include "content/quality/quality_controller.h"
#include "content/quality/quality_initializer.h"
#include "content/swap_shader.h"
#include "content/swap_shader_controller.h"
#include "platform/scene/type.h"

namespace qm {

// A new content component has to be added to one of these lists to be registered here. The full
// headers are included because the templates take the classes themselves as arguments.
void registerContentTypes(TypeRegistry& types) {
    types.add<QualityAndroidSettings, QualityController, QualityInitializer, QualityIOSSettings>();
    types.add<BlobShadowQuality, CameraCullingQuality, ChangeCustomColor, PlatformMaterialLoader, QualityMeshReplacer,
              QualityRotationEnabler, QualitySpawner>();
    types.add<BundleDownloadInitializer, CacheClearer, LoadStaticTextures, MaterialChangersForScene,
              UitextureReplacer>();
    types.add<SwapShader, SwapShaderController>();
}

}  // namespace qm
