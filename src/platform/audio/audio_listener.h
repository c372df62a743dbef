#pragma once

#include "platform/scene/component.h"

namespace qm {

/// The player's ears, usually on a camera. Of those that are enabled, the one enabled last hears; without any, every
/// sound is heard as if it were near.
class AudioListener : public Component {
private:
    void onEnable() override;
};

}  // namespace qm
