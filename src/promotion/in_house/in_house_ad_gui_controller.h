#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace qm {

/// The views of the in-house adverts.
class InHouseAdGUIController : public Component {
public:
    // TODO(promotion): only what the menus call is declared, and does nothing yet.
    void showInHouseAdPanelInterstitial(TexturePtr adGraphics) {}
    void showInHouseAdPanelBanner(TexturePtr adGraphics) {}
    void hideInHouseAdInterstitial() {}
    void hideInHouseAdBanner() {}
    void inHouseAdPressed_Banner() {}
};

}  // namespace qm
