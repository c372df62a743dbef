#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace qm {

class PanelAnimationInfo;
class TextureView;

struct BannerAnchors {
    static void describe(Record<BannerAnchors>& record);

    Ref<PanelAnimationInfo> bannerAnimation;
    Ref<TextureView> bannerTexture;
};

/// A scene's place for a campaign's banner: the prefab "in_house_banner".
class InHouseAdBanner : public Component {
public:
    static void describe(Type<InHouseAdBanner>& type);

    const BannerAnchors& getBanner() const { return banner; }
    void bannerPressed();

    /// The one created last; empty in a scene without one.
    static inline Ref<InHouseAdBanner> instance;

private:
    void onCreate() override { instance = this; }

    BannerAnchors banner;
};

/// The overlay's side of the campaigns: its own full-screen picture, and the scene's banner.
class InHouseAdGUIController : public Component {
public:
    static void describe(Type<InHouseAdGUIController>& type);

    void showInHouseAdPanelInterstitial(TexturePtr adGraphics);
    void setAdDataInterstitial(TexturePtr adGraphics);
    void hideInHouseAdInterstitial();
    void inHouseAdPressed_Interstitial();

    void showInHouseAdPanelBanner(TexturePtr adGraphics);
    /// False when the scene has no place for it.
    bool setAdDataBanner(TexturePtr adGraphics);
    void hideInHouseAdBanner();
    void inHouseAdPressed_Banner();

private:
    Ref<PanelAnimationInfo> inHouseAdPanelAnimation_Interstitial;
    Ref<TextureView> adGraphicsInterstitial;
};

}  // namespace qm
