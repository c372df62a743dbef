#pragma once

#include <optional>
#include <set>
#include <vector>

#include "platform/core/random.h"
#include "support/input_feed.h"
#include "support/playthrough.h"

namespace qm {

/// Works every input device at random, on an unsteady clock. Offline, the same seed always does the same.
class Monkey {
public:
    Monkey(Playthrough& game, std::uint64_t seed) : game(game), random(seed) {}

    void play(Driver::Seconds duration);
    /// Calms down and looks for the main menu with the mouse and the back key. Throws when there is no way there.
    void returnToMenu();

    /// The scenes that it has been in.
    const std::set<std::string>& scenesSeen() const { return scenes; }

    /// Draws a frame now and then. Needs a launch with pictures.
    bool looks = false;

private:
    /// What it does for a few seconds on end. Pure noise would leave every level at once, and never finish a challenge.
    enum class Mood { Playing, Browsing, Frantic, Idle };

    struct Habit {
        void (Monkey::*act)();
        float timesASecond[3];  ///< playing, browsing, frantic
    };
    /// Something held down, and when it is let go.
    struct Hold {
        double until = 0;
        std::function<void()> letGo;
        std::function<void()> meanwhile;
    };

    void frame(double seconds);
    void hold(float longest, std::function<void()> letGo, std::function<void()> meanwhile = {});
    void holdKey(Key key, float longest);
    void touch(Vec2 place, float longest, float wander);
    void letGoOfEverything();
    void tryAWayOut();

    void run();
    void jumpOrSwipe();
    void pressMenuKey();
    void pressAnyKey();
    void typeText();
    void tapControl();
    void tapAnywhere();
    void drag();
    void turnWheel();
    void tiltSticks();
    void pressPadButton();
    void plugPad();
    void minimise();
    void loseFocus();
    void resize();
    void stall();
    void strayToTrigger();
    void look();

    Vec2 anyPlace();
    bool chance(float probability) { return random.value() < probability; }
    template <class Range>
    auto anyOf(const Range& range) {
        return range[random.range(0, static_cast<int>(std::size(range)))];
    }

    Playthrough& game;
    Random random;
    std::vector<Hold> holds;
    std::optional<feed::VirtualPad> pad;
    std::set<std::string> scenes;
    int lastFinger = 0;
    bool mouseIsDown = false;
};

}  // namespace qm
