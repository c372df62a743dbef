#pragma once

#include "flow/scoring/points.h"
#include "platform/physics/layer_mask.h"

namespace qm {

class customFracture;

/// A prop that scores once by a crash, which may break it. Being moved earns it nothing.
class PointsOnCollision : public Points {
public:
    /// Each but None is the name of a sound group.
    enum class CrashSounds { None, GlassCrash, CeramicCrash, MetalCrash, ElectronicCrash, BookCrash };

    /// What a prop hands on to its pre-broken replacement, and what a round gives back to one that it rebuilds. The
    /// replacement keeps its own mess distance, label placement and fallback crash sound.
    static constexpr std::string_view SCORING_SETTINGS[] = {
        "instantPointsMask", "conditionalPointsMask", "minVelocityToConditionalPoints",
        "crashSound",        "PointsForMess",         "soundOnCollision",
        "timeBetweenSounds", "maxVolumeSpeed",        "color",
        "displayName"};

    static void describe(Type<PointsOnCollision>& type);

    bool isBaseClass() const override { return false; }
    /// Scores, breaks and sounds.
    virtual void crashObject(float vol);
    void crashObject() { crashObject(1); }
    void crashObjectWithoutAddingPoints(float vol);
    /// Takes over another prop's settings and start position.
    void copyValues(const PointsOnCollision& points);

    LayerMask instantPointsMask;      ///< any contact with these crashes it
    LayerMask conditionalPointsMask;  ///< a fast one with these does
    float minVelocityToConditionalPoints = 3;
    CrashSounds crashSound = CrashSounds::None;
    bool useDefaulSoundOnCrashIfNone = false;  ///< without a crash sound, play the material's

protected:
    void onCreate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision&) override {}

private:
    void playCrashSound(float vol);

    Ref<customFracture> fracture;
};

}  // namespace qm
