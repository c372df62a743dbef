#pragma once

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace qm {

class AnimationManager;
class AttackStats;
class Body;
class NetworkPoints;
class NetworkPointsOnCollision;
class Points;
class PointsOnCollision;
struct AnimationSoundSerialized;
struct AttackPlayerStatsSerial;

/// The dog's swipe: a short sweep ahead that sends the first loose thing flying, and may break it.
class AttackController : public Component {
public:
    static void describe(Type<AttackController>& type);

    void setPlayerObject(Ref<Object> playerObject);
    /// Does nothing until the last attack has cooled down.
    void attack();
    void handHit();
    void proceedAttackOnObject(Object& obj, Vec3 hitDirection);
    /// Scales the push with the mass, so that things from 1 to 10 kg fly off alike.
    void addForceToTarget(Body& tmpRigidbody, Vec3 hitDirection);
    /// Offers a hit of that strength to the object's scoring component.
    void tryToAddPoints(Object& obj, float velocity);

    void playAttackSound();
    void playHitOtherPlayerSound();
    void playHitOtherPlayerSound(const AnimationSoundSerialized& newSound);

private:
    const AttackPlayerStatsSerial& numbers() const;
    void probeForOtherPlayers();
    void hitThing(Object& obj, Vec3 hitDirection);
    void hitOtherPlayer(Object& obj, Vec3 hitDirection);
    void processPoints(PointsOnCollision& pts, float velocity);
    void processPoints(Points& pts, float velocity);
    void processPoints(NetworkPointsOnCollision& pts, float velocity);
    void processPoints(NetworkPoints& pts, float velocity);

    Ref<AttackStats> stats;
    Ref<AnimationManager> playerAnimation;
    int playerLayer = 0;
    double lastAttack = 0;

    LayerMask layersToHit;
    LayerMask layersToHitMultiplayer;  // keep the two apart, or one swipe hits a thing twice
    float multiplayerRangeFactor = 1.2f;
    float singleplayerRadiusFactor = 1.2f;
    float forceToVolumeFactor = 150;  // the force over this is the strength that props are hit with
    int otherPlayerLayer = 29;
};

}  // namespace qm
