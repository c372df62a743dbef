#pragma once

#include <string>

#include "content/packs/material_changers_list.h"

namespace qm {

/// Puts a pack's textures on the game's shared materials, for the rest of the run.
class MaterialChangerFromResources {
public:
    static void replaceMaterialsInBundle(const std::string& bundleName);
    /// With the shipped texture wherever the pack's cannot be had.
    static void replaceGivenMaterialsForBundle(const MaterialsForBundles& matBundles);
    static void loadStaticMaterialsForBundle(const MaterialsForBundles& matBundles);

    // These two answer false when the material or a texture is missing.

    /// From the pack; while that is not there, a main texture is the shipped one.
    static bool replaceMaterial(const MaterialChange& matChanger, const std::string& bundleName);
    /// Puts the shipped main texture back.
    static bool loadStaticMaterial(const MaterialChange& matChanger, const std::string& bundleName);

    /// An empty record, named "ERROR", for a pack that changes no material.
    static MaterialsForBundles getMaterialChangersForBundle(const std::string& bundleName);
    static std::string getPathToMaterial(const std::string& bundleName, const std::string& matName);
    static std::string getPathToBackupTexture(const std::string& bundleName, const std::string& texName);
};

}  // namespace qm
