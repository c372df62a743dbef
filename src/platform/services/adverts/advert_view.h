#pragma once

#include <functional>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace qm {

class Sprite;
class TextureView;

/// An advert of a network, over the whole screen and across scenes: the prefab "advert_view". It stays until it is
/// closed or its real seconds are up.
class AdvertView : public Component {
public:
    static void describe(Type<AdvertView>& type);
    /// `onEnd` is called exactly once, on a later frame.
    static void show(TexturePtr creative, float seconds, std::function<void(bool ranOut)> onEnd);

private:
    void onFrame() override;
    void onDestroy() override;
    void close() { object().destroy(); }

    Ref<TextureView> picture;
    Ref<Sprite> timeLeft;

    std::function<void(bool)> ended;
    float duration = 1;
    float elapsed = 0;
};

}  // namespace qm
