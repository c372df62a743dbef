#pragma once

#include <string>
#include <vector>

namespace qm {

struct MaterialAdditionalTexture {
    std::string textureName;  ///< the material's property
    std::string texturePath;  ///< the texture's name in the pack
};

/// A new main texture for a material, or a set of further ones.
struct MaterialChange {
    MaterialChange(std::string material, std::string texture)
        : baseTextureChange(true), materialToChange(std::move(material)), texturePath(std::move(texture)) {}
    MaterialChange(std::string material, std::vector<MaterialAdditionalTexture> textures)
        : materialToChange(std::move(material)), additionalTextures(std::move(textures)) {}

    bool baseTextureChange = false;
    std::string materialToChange;
    std::string texturePath;
    std::vector<MaterialAdditionalTexture> additionalTextures;
};

struct MaterialsForBundles {
    std::string bundleName = "ERROR";
    std::vector<MaterialChange> materialsToChange;
};

/// Which materials each pack re-textures. One that the game does not ship is skipped.
class MaterialChangersList {
public:
    static const MaterialsForBundles materialsPrimary;
    static const MaterialsForBundles materialsSecondary;
    static const MaterialsForBundles materialsThird;
    static const MaterialChange skyboxMatChange;
    /// Those that are applied after a download.
    static constexpr const MaterialsForBundles* materialChangesMain[] = {&materialsPrimary, &materialsThird};
};

}  // namespace qm
