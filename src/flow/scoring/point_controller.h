#pragma once

#include <string>

#include "flow/play/time_challenge_data.h"
#include "platform/scene/component.h"

namespace qm {

class GameGUIController;

/// Every award of points in a level goes through here. Unless it is `alreadyMultiplied`, an award is multiplied by the
/// level's multiplier. In free play a single award replaces the counter; in a challenge or online, awards add up.
class PointController : public Component {
public:
    /// A completed combo's label shows all that the chain gave, rather than its reward alone.
    static inline bool showTotalPointsForCombos = true;

    static void describe(Type<PointController>& type);
    /// Never empty.
    static Ref<PointController> Instance();
    /// Cuts a value down to a round number for a big label; `minFactor` limits the step up to 10000.
    static int roundedValue(int value, int minFactor);

    int Points() const { return currentPoints; }
    void setPoints(int points) { currentPoints = points; }
    /// Times the level's multiplier, rounded.
    int multiplied(int points) const;

    /// Shows no label, and replaces the counter online too.
    void addPoints(int points, bool alreadyMultiplied);
    void addPoints(int points, const std::string& objectName, bool alreadyMultiplied);
    void addPoints(int points, const std::string& objectName, Color color, bool alreadyMultiplied);
    /// One hit of a chain: `points` is the chain's running sum and `multiplier` its count of hits.
    void addComboPoints(int singlePoints, int points, const std::string& objectName, const std::string& comboName,
                        int multiplier, int maxUnits, Color partialColor, Color singleColor, bool playSound,
                        bool alreadyMultiplied);
    void addComboFinishedPoints(int points, int displayPoints, const std::string& objectName, Color color,
                                bool alreadyMultiplied);
    void addComboFinishedPoints(int points, const std::string& objectName, Color color, bool alreadyMultiplied);
    /// For hitting another player's dog.
    void addPlayerHitPoints(float dividePointsBy);
    void sendNetworkPoints(int points);

    /// Starts a challenge's score from 0.
    void createActiveTimeChallengeData();
    /// Works out what the score has earned, and clears it. Paying and storing are up to the caller.
    TimeChallengeData saveAndGetTimeChallengeFinishedData();
    /// Counts the points of an abandoned challenge in the lifetime statistics.
    void saveTimeChallengePoints();

    float pointMultiplier = 1;

private:
    void onStart() override;

    int awardFor(int points, bool alreadyMultiplied) const { return alreadyMultiplied ? points : multiplied(points); }
    void accumulate(int award);
    void replaceInFreePlay(int award);
    void publish();
    void clearPoints();

    Ref<GameGUIController> guiController;  // optional
    TimeChallengeData activeTimeChallengeData;
    int currentPoints = 0;
    int pointForMultiplayerHit = 1;
};

}  // namespace qm
