#pragma once

#include "character/animation/animation_manager.h"
#include "platform/realtime/network_view.h"

namespace qm {

/// What the two networked animation players share. On the avatar's owner, an operation first has the other peers make
/// the same call; there it only plays.
class MirroredAnimationManager : public AnimationManager {
public:
    static void describe(Type<MirroredAnimationManager>& type);

    void playJumpAnimation() override;
    void playIdleAnimation() override;
    float playClimbStartAnimation(float defaultTime) override;
    void playClimbAnimation(float speed, bool crossFade) override;
    float playClimbEndAnimation(float defaultTime) override;
    void playAttackAnimation() override;
    void playAttackAnimation(int index) override;

protected:
    bool isMine() const { return sibling<NetworkView>()->isMine(); }

    template <class Method, class... Arguments>
    void mirror(Method method, Arguments... arguments) {
        if (isMine()) sibling<NetworkView>()->call(NetworkView::To::Others, *this, method, arguments...);
    }
};

}  // namespace qm
