#pragma once

#include <optional>

#include "platform/render/asset_codecs.h"
#include "platform/scene/component.h"

namespace qm {

/// Sets the scene's sky, ambient light and fog when it is enabled. What it does not give stays as it is.
class Environment : public Component {
public:
    static void describe(Type<Environment>& type);

private:
    void onEnable() override;

    MaterialPtr sky;
    std::optional<Color> ambient;
    std::optional<Vec2> fog;  ///< where it starts and where it is opaque; it has the colour of the sky's horizon
};

}  // namespace qm
