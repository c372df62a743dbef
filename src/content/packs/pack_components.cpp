/*
 * Implements the small scene components that deal with content packs: one puts a pack's picture on
 * a texture view, and one empties the pack cache.
 */
#include "content/packs/pack_components.h"

#include "content/packs/bundle_downloader.h"
#include "platform/scene/type.h"
#include "platform/services/packs/pack_cache.h"
#include "platform/widgets/sprite.h"

namespace qm {

void UitextureReplacer::describe(Type<UitextureReplacer>& type) {
    type.field("texName", &UitextureReplacer::texName).field("bundleName", &UitextureReplacer::bundleName);
}

void UitextureReplacer::onCreate() {
    uiTexture = sibling<TextureView>();
    // The pack is asked once, at creation. If it arrives later, or lacks the texture, the view
    // keeps the picture it had.
    const TexturePtr texture = BundleDownloader::Instance()->getObjectFromBundle(bundleName, texName);
    if (uiTexture && texture) uiTexture->setTexture(texture);
}

void CacheClearer::onStart() {
    packCache().clear();
}

void MaterialChangersForScene::describe(Type<MaterialChangersForScene>& type) {
    type.field("usePrimaryMaterials", &MaterialChangersForScene::usePrimaryMaterials)
        .field("useSecondaryMaterials", &MaterialChangersForScene::useSecondaryMaterials)
        .field("useThirdMaterials", &MaterialChangersForScene::useThirdMaterials);
}

}  // namespace qm
