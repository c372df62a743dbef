#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace qm {

class Combo;

/// A prop that scores once, when it has been moved from where it stood, and sounds like its material when it is hit.
/// Below a `Combo`, as its child or grandchild, it scores for that.
class Points : public Component {
public:
    /// Each is the name of a sound group.
    enum class materialType { Book, Metal, Wood, Ceramic, Plastic, Glass, Paper, Organic, Electronic, BalloonPop };

    static constexpr const char* soundCappedID = "RigidbodySounds";

    static void describe(Type<Points>& type);

    /// Scores, unless it has.
    virtual void sendPointsInfo();
    /// False for a prop that scores by crashing.
    virtual bool isBaseClass() const { return true; }
    bool hasScored() const { return addedPoints; }
    void restartAddedPoints() { addedPoints = false; }
    /// Looks for its combo again.
    void refreshParent();

    void StartCheck();
    void checkMess();
    void restartCheckMess();
    void correctStartPosition();
    Vec3 StartPosition() const { return startPosition; }
    Quat StartRotation() const { return startRotation; }

    /// At most once in `timeBetweenSounds`.
    void tryToPlaySound(float vol);
    void playSound(float vol);
    void playSoundVelocity(float velo);

    int PointsForMess = 1;  ///< before the level's multiplier
    materialType soundOnCollision = materialType::Book;
    std::string displayName;  ///< a text key for its label; by default the object's name
    Color color;
    float messDistance = 0.1f;
    float timeBetweenSounds = 0.2f;
    float maxVolumeSpeed = 5;
    bool displayGrandparent = false;

protected:
    void onCreate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;

    /// How loud a contact is, from 0 to 1.
    float strengthOf(const Collision& collision) const;
    void playGroup(std::string_view group, float vol) const;

    Vec3 startPosition{0};

private:
    Quat startRotation = NO_ROTATION;
    Ref<Combo> combo;
    double lastSoundTime = 0;
    bool addedPoints = false;
};

}  // namespace qm
