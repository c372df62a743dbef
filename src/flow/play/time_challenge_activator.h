#pragma once

#include "platform/scene/component.h"

namespace qm {

class GameflowController;

/// A marked spot that offers the level's time challenge when the dog walks in.
class TimeChallengeActivator : public Component {
public:
    static constexpr int playerLayerNumber = 15;

    static void describe(Type<TimeChallengeActivator>& type);

    void activate(GameflowController& gf);
    void desactivate();

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void setOffered(bool offered);
    bool reactsTo(const Collider& other) const;

    Ref<Object> inner;  // the visible marker
    Ref<GameflowController> gameflow;
    bool initialized = false;
};

}  // namespace qm
