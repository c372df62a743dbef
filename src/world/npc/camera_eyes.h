#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Opens and closes a set of eyelids together.
class CameraEyes : public Component {
public:
    // TODO(world): only what cut-scenes call is declared, and does nothing yet.
    void openEyes() {}
    void closeEyes() {}
};

}  // namespace qm
