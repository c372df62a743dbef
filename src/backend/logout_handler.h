#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Clears the player's local data after a logout, then starts the game afresh. What is below its object stays on show.
class LogoutHandler : public Component {
public:
    void loadNextScene();

private:
    void onStart() override;
    void destroyTheGame();
};

}  // namespace qm
