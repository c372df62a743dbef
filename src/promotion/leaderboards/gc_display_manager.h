#pragma once

#include "platform/scene/component.h"

namespace qm {

/// The button that opens the leaderboards.
class GCDisplayManager : public Component {
public:
    static void describe(Type<GCDisplayManager>& type);

    void showLeaderboards();
    void showGCAuthenticationErrorMessage() {}
};

}  // namespace qm
