/*
 * Finds a material by its path and gives it textures from a downloaded pack or from the shipped
 * ones. The downloader calls replaceMaterialsInBundle when a pack arrives, which looks up the
 * pack's record and applies each change in turn. The other two batch methods take a record from
 * the caller instead.
 */
#include "content/packs/material_changer_from_resources.h"

#include "content/packs/bundle_downloader.h"
#include "platform/render/material.h"

namespace qm {

void MaterialChangerFromResources::replaceMaterialsInBundle(const std::string& bundleName) {
    const MaterialsForBundles record = getMaterialChangersForBundle(bundleName);
    // For a pack without a record the list is empty and nothing happens.
    for (const MaterialChange& change : record.materialsToChange) replaceMaterial(change, bundleName);
}

void MaterialChangerFromResources::replaceGivenMaterialsForBundle(const MaterialsForBundles& matBundles) {
    for (const MaterialChange& change : matBundles.materialsToChange) {
        // This second attempt matters when the pack is in but lacks the texture, a case in which
        // replaceMaterial leaves the material as it was.
        if (!replaceMaterial(change, matBundles.bundleName)) loadStaticMaterial(change, matBundles.bundleName);
    }
}

void MaterialChangerFromResources::loadStaticMaterialsForBundle(const MaterialsForBundles& matBundles) {
    for (const MaterialChange& change : matBundles.materialsToChange) loadStaticMaterial(change, matBundles.bundleName);
}

bool MaterialChangerFromResources::replaceMaterial(const MaterialChange& matChanger, const std::string& bundleName) {
    const MaterialPtr material = Material::find(getPathToMaterial(bundleName, matChanger.materialToChange));
    if (!material) return false;
    const BundleDownloader& packs = *BundleDownloader::Instance();

    if (matChanger.baseTextureChange) {
        // Only a pack that has not arrived leads to the shipped texture here. The answer is then
        // that of loadStaticMaterial, so true does not prove that the texture came from the pack.
        if (!packs.getIfBundleWasDownloaded(bundleName)) return loadStaticMaterial(matChanger, bundleName);
        const TexturePtr texture = packs.getObjectFromBundle(bundleName, matChanger.texturePath);
        if (texture) material->mainTexture = texture;
        return texture != nullptr;
    }
    // The first missing texture ends the loop, and those set before it stay on the material. If
    // the second of six is missing, the first is in place and the answer is false.
    for (const MaterialAdditionalTexture& extra : matChanger.additionalTextures) {
        const TexturePtr texture = packs.getObjectFromBundle(bundleName, extra.texturePath);
        if (!texture) return false;
        material->textures[extra.textureName] = texture;
    }
    return !matChanger.additionalTextures.empty();
}

bool MaterialChangerFromResources::loadStaticMaterial(const MaterialChange& matChanger, const std::string& bundleName) {
    const MaterialPtr material = Material::find(getPathToMaterial(bundleName, matChanger.materialToChange));
    // Further textures have no shipped counterpart here, so a change that consists of them is
    // refused.
    if (!material || !matChanger.baseTextureChange) return false;
    const TexturePtr texture = Texture::find(getPathToBackupTexture(bundleName, matChanger.texturePath));
    if (texture) material->mainTexture = texture;
    return texture != nullptr;
}

MaterialsForBundles MaterialChangerFromResources::getMaterialChangersForBundle(const std::string& bundleName) {
    // Only the records in materialChangesMain are searched, and the caller gets a copy of the one
    // that matches.
    for (const MaterialsForBundles* record : MaterialChangersList::materialChangesMain) {
        if (record->bundleName == bundleName) return *record;
    }
    return {};
}

std::string MaterialChangerFromResources::getPathToMaterial(const std::string& bundleName, const std::string& matName) {
    // For "FirstBundle" and "MainMenuCatCustomization" this gives
    // "FirstBundle/Static/Materials/MainMenuCatCustomization".
    return bundleName + "/Static/Materials/" + matName;
}

std::string MaterialChangerFromResources::getPathToBackupTexture(const std::string& bundleName,
                                                                 const std::string& texName) {
    return bundleName + "/Static/Textures/" + texName;
}

}  // namespace qm
