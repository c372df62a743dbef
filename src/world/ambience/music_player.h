#pragma once

#include "platform/scene/component.h"

namespace qm {

/// The background music of a level or of the menus.
class MusicPlayer : public Component {
public:
    // TODO(world): only what the level calls is declared, and does nothing yet.
    void playMusic() {}
    void stopMusic() {}
};

}  // namespace qm
