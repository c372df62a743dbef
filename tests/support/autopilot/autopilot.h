#pragma once

#include <limits>

#include "support/autopilot/floor_plan.h"
#include "support/input_feed.h"
#include "support/playthrough.h"

namespace qm {

class CameraController;

/// Plays a level as a decent player would, with nothing but a stick and the keys for jumping, swiping and using a spot.
/// It knows the floor plan and what everything is worth, but leaves quests, ladders and animals alone.
class Autopilot {
public:
    /// For the level that is running, once its dog stands on the floor.
    explicit Autopilot(Playthrough& game);
    ~Autopilot();

    /// Works the controls for the next frame of a hunt for points.
    void steer();
    /// Hunts until the running challenge is over, and returns the score. Once the score reaches `enough`, the controls
    /// are left as they are.
    int finishChallenge(int enough = std::numeric_limits<int>::max());
    /// Runs to a place until `hasArrived` holds there or on the way. False when it did not get there.
    bool runTo(Vec3 place, const std::function<bool()>& hasArrived);
    /// Runs and jumps about at random.
    void romp(Driver::Seconds duration, const std::function<void()>& eachFrame);

    const FloorPlan& floorPlan() const { return plan; }

private:
    /// A prop that has not scored, or an interaction spot.
    struct Target {
        Ref<Component> source;
        bool isSpot = false;
        float points = 0;
        int failures = 0;
        Vec3 place{3e38f};
        std::optional<FloorPlan::Spot> approach;
    };

    void findTargets();
    bool isOpen(const Target& target) const;
    float appealOf(const Target& target) const;
    void chooseTarget();
    void pursue(const Target& target);

    void setRoute(std::vector<Vec3> way);
    /// False at its end.
    bool followRoute();
    void headFor(Vec3 place);
    void getUnstuck();
    void jump(float height);
    void swipeAtWhatIsAhead();

    /// Lets go of the keys, and answers a popup. False while the dog is not ours to steer.
    bool beginFrame();
    void press(Key key);

    Playthrough& game;
    Ref<CameraController> cameras;
    Ref<Object> dog;
    FloorPlan plan;
    feed::VirtualPad pad;
    std::vector<Key> keysDown;

    std::vector<Target> targets;
    Target* chosen = nullptr;
    double giveUpTime = 0;

    std::vector<Vec3> route;
    std::size_t waypoint = 0;
    double replanTime = 0;

    Vec3 lastPlace{0};
    double lastProgressTime = 0;
    double lastJumpTime = 0;
    bool wantsDoubleJump = false;
};

}  // namespace qm
