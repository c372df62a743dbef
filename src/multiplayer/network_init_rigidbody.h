#pragma once

#include "platform/scene/component.h"

namespace qm {

class Body;
class NetworkView;

/// Shows a newcomer where a prop lies by now. Without a body and a view beside it, it does nothing.
class NetworkInitRigidbody : public Component {
public:
    static void describe(Type<NetworkInitRigidbody>& type);

    /// Sends a pose to the other players.
    void Initialize(Vec3 position, Quat rotation);

private:
    void onCreate() override;
    /// Only the first one counts.
    void initialize(Vec3 position, Quat rotation);

    Ref<Body> myRigidbody;
    Ref<NetworkView> view;
    bool initialized = false;
};

}  // namespace qm
