#pragma once

#include <string>
#include <vector>

#include "content/packs/material_changers_list.h"
#include "platform/scene/component.h"

namespace qm {

class TextureView;

/// Gives the texture view on its object a picture from a pack, if that is there by now.
class UitextureReplacer : public Component {
public:
    static void describe(Type<UitextureReplacer>& type);

private:
    void onCreate() override;

    Ref<TextureView> uiTexture;  // the one on this object
    std::string texName;
    std::string bundleName;
};

/// For developers: empties the cache, so that every pack is downloaded again.
class CacheClearer : public Component {
private:
    void onStart() override;
};

// A scene may carry these three, but they do nothing: the downloader re-textures by itself.

class BundleDownloadInitializer : public Component {};

class LoadStaticTextures : public Component {};

class MaterialChangersForScene : public Component {
public:
    static void describe(Type<MaterialChangersForScene>& type);

    void changeMaterials() {}

    bool usePrimaryMaterials = false;
    bool useSecondaryMaterials = false;
    bool useThirdMaterials = false;
    std::vector<MaterialChange> materialChangers;
};

}  // namespace qm
