#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/input/key.h"
#include "platform/scene/component.h"

namespace qm {

namespace feed {
class VirtualPad;
}

using namespace std::chrono_literals;

/// Stands in for the player: steps the clock, works the real input devices, and reads the screen. What cannot be done
/// throws, with what a player would have seen instead.
///
/// A widget is named by its object: "Pause", or "RecordPopup/Close" for a "Close" somewhere below a "RecordPopup".
class Driver {
public:
    using Seconds = std::chrono::duration<double>;
    static constexpr double FRAME = 1.0 / 60;

    virtual ~Driver() = default;

    Driver& frames(int count = 1);
    /// Runs frames for this much real time.
    Driver& wait(Seconds duration) { return wait(duration.count()); }
    Driver& wait(double realSeconds);
    /// Runs frames until the condition holds; `what` says in words what is being waited for.
    Driver& waitUntil(std::string_view what, const std::function<bool()>& condition, Seconds limit = 30s);
    Driver& waitForScene(std::string_view scene, Seconds limit = 30s);
    Driver& waitForWidget(std::string_view name, Seconds limit = 30s);

    /// Down for one frame, then up for one.
    Driver& press(Key key);
    Driver& hold(Key key, Seconds duration);
    Driver& type(std::string_view text);
    /// Tips the pad's cross one way for three frames and lets go for three, `times` over: menus move their focus one
    /// place per tip, and only once the cross has come back.
    Driver& nudge(feed::VirtualPad& pad, Vec2 direction, int times = 1);

    /// Clicks a control where it is drawn, once it has come to rest there with nothing in front of it.
    Driver& click(std::string_view name);
    /// The same with a finger.
    Driver& tap(std::string_view name);

    /// Whether something at or below an object of that name can be seen.
    bool shows(std::string_view name) const;
    /// The text of the first visible label at or below an object of that name.
    std::string label(std::string_view name) const;
    /// The texts of all visible labels, one a line.
    std::string screenText() const;
    /// How often a clip, or a clip of a group, was played lately.
    int timesHeard(std::string_view sound) const;
    /// Saves the screen as a PNG. Needs drawing to be on.
    void savePicture(const std::filesystem::path& file) const;

protected:
    virtual void runFrame(double realSeconds) = 0;

private:
    Vec2 settledPlaceOf(std::string_view name);
};

/// The object of that name anywhere in the scene, active or not. Throws when there is none.
Object& objectNamed(std::string_view name);

template <class T>
T& componentOn(std::string_view objectName) {
    return *objectNamed(objectName).get<T>();
}

}  // namespace qm
