#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Shows an advert a moment after its scene has opened.
class AdDisplayer : public Component {
public:
    // TODO(promotion): only what the rooms call is declared, and does nothing yet.
    void cancelAdDisplay() {}
};

}  // namespace qm
