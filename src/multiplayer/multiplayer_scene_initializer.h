#pragma once

#include <vector>

#include "multiplayer/fracture_points.h"
#include "platform/scene/component.h"

namespace qm {

class ChangeCustomColor;
class Combo;
class FractureReplace;
class MusicPlayer;
class ObjectInitializer;
class NetworkPoints;
class NetworkPointsOnCollision;
class ResetObjectInterface;

/// Makes a level's scene fit for the way it is played. Alone, it removes the object "NetworkControllers" and itself. In
/// a room, it switches that object on, removes the single-player controllers, and replaces every scoring prop by its
/// networked twin.
class MultiplayerSceneInitializer : public Component {
public:
    static constexpr int REQUIRED_ITEMS_SMALL_COMBO = 3;
    static constexpr int REQUIRED_ITEMS_MEDIUM_COMBO = 6;
    static constexpr int REQUIRED_ITEMS_LARGE_COMBO = 9;

    static void describe(Type<MultiplayerSceneInitializer>& type);
    /// Empty outside a multiplayer level.
    static Ref<MultiplayerSceneInitializer> Instance() { return instance; }
    /// With rivals about, a combo takes fewer hits.
    static int easedRequirement(int requiredItems);

    /// Notes how to rebuild the breakable replacement of a prop, and makes `points` a networked twin.
    void registerNewFracturePoints(PointsOnCollision& points, const FractureReplace& fractureReplace, Vec3 localScale,
                                   Quat startRotation, Ref<Object> startParent,
                                   Ref<customFracture> customFractureReference, Ref<ChangeCustomColor> customColor);
    /// Puts this peer's copy of the level back as it was at the start.
    void ResetScene();

private:
    /// A prop that can break as it is authored has no template to be rebuilt from, so a copy of it is put by.
    struct Spare {
        Ref<Object> prop;
        Ref<Object> copy;
        Ref<Object> parent;
        Vec3 place;  ///< names it to the other peers
    };

    void onCreate() override;
    void onStart() override;

    void removeSinglePlayerParts();
    void convertProps();
    void convert(Points& points);
    void replaceBrokenProps();
    void tellOfBrokenProps(int newcomer);
    void removeBrokenProp(int newcomer, Vec3 place);

    static inline Ref<MultiplayerSceneInitializer> instance;

    std::vector<Ref<Object>> additionalObjectsToDestroy;

    // Taken over from the level controller before it goes.
    Ref<ObjectInitializer> objectInitializer;
    Ref<MusicPlayer> musicPlayer;
    std::vector<Ref<NetworkPointsOnCollision>> allNetworkPointsOnCollisionOnScene;
    std::vector<Ref<NetworkPoints>> allNetworkPointsOnScene;
    std::vector<FracturePoints> allFracturePointsOnScene;
    std::vector<Spare> spares;
    std::vector<Ref<ResetObjectInterface>> allObjectsToReset;
    std::vector<Ref<Combo>> combos;
};

}  // namespace qm
