#pragma once

#include <limits>

#include "flow/scoring/points_on_collision.h"

namespace qm {

// Every peer moves the props with its own physics. These twins of the scoring props remember who touched them last,
// directly or through others of their kind, and score only on that player's machine.

/// Whom a prop is credited to.
class PropCredit {
public:
    static constexpr int NOBODY = std::numeric_limits<int>::min();

    int LastPlayerID() const { return lastPlayerID; }
    void setLastPlayerID(int ownerId) { lastPlayerID = ownerId; }

protected:
    ~PropCredit() = default;

    /// `twin` is the other object's prop of the same class, when it has one.
    void takeCredit(const Object& other, const PropCredit* twin);
    bool isCreditedToOwnPlayer() const;
    /// Forgets the player, and stops the body.
    void startOver(const Object& prop);

private:
    int lastPlayerID = NOBODY;
};

/// The networked twin of `Points`.
class NetworkPoints : public Points, public PropCredit {
public:
    static void describe(Type<NetworkPoints>& type);

    /// Takes over a prop's settings, and its present pose as the start.
    void setBaseClassVariables(const Points& points);
    /// Ready to score again.
    void Reset();
    void sendPointsInfo() override;

private:
    void onCreate() override {}
    void onCollisionEnter(const Collision& collision) override;
};

/// The networked twin of `PointsOnCollision`. It breaks on every peer, once somebody is credited with it.
class NetworkPointsOnCollision : public PointsOnCollision, public PropCredit {
public:
    static void describe(Type<NetworkPointsOnCollision>& type);
    /// What reacts to the player's dog also reacts to the others'.
    static LayerMask withOtherPlayers(LayerMask mask);

    void setBaseClassVariables(const PointsOnCollision& points);
    void Reset();
    using PointsOnCollision::crashObject;
    void crashObject(float vol) override;

private:
    void onCreate() override {}
    void onCollisionEnter(const Collision& collision) override;
};

/// Needs "platform/scene/type.h".
template <class Twin, class Original>
Ref<Twin> replaceByTwin(Original& original) {
    const Ref<Twin> twin = original.object().template add<Twin>();
    twin->setBaseClassVariables(original);
    original.destroy();
    return twin;
}

/// Leaves a prop that is there already asleep, so that stacks stay exactly as they were built.
void placeProp(Object& prop, Vec3 position, Quat rotation);

}  // namespace qm
