/*
 * Builds a screen from scene text and works it with mouse and keys, for tests that check which
 * calls the widgets make. A test begins with show(), since the log and the widgets exist only
 * after it. Then drag(), tap() and hit() feed events frame by frame, and calls() reads the log.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/widgets/controls/hit_area.h"
#include "support/input_feed.h"
#include "support/sandbox.h"

namespace qm {

/// Notes the calls that a fixture's widgets make.
class CallLog : public Component {
public:
    static void describe(Type<CallLog>& type) { type.field("price", &CallLog::price).method("note", &CallLog::note); }

    // Zero stands for no number: buy with 25 gives buy25, hit with 0 gives hit.
    void note(const std::string& what, int number) { calls.push_back(number ? what + std::to_string(number) : what); }

    int price = 0;
    std::vector<std::string> calls;
};

/// A canvas with a `CallLog` on it, named Log, and real input.
class ScreenTest : public testing::Test {
protected:
    using Calls = std::vector<std::string>;

    // The children must begin with a line break and be indented as a list, because they are joined
    // on as they are.
    void show(const std::string& children) {
        // The type has to be known before the loader meets CallLog in the data.
        runtime().types().add<CallLog>();
        game.load("- name: Log\n  Canvas: {}\n  CallLog: {}\n  children:" + children);
        game.frames();
    }
    /// Those since the last time.
    Calls calls() { return std::exchange(componentOn<CallLog>("Log").calls, {}); }

    static Vec2 placeOf(std::string_view name) { return componentOn<HitArea>(name).screenRect().center(); }
    void drag(Vec2 from, Vec2 to, int frames = 1) {
        feed::mouseDown(from);
        game.frames();
        // The last step lands on the target, before the release there. More frames make a slower
        // drag.
        for (int frame = 1; frame <= frames; ++frame) {
            feed::mouseMove(lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            game.frames();
        }
        feed::mouseUp(to);
        game.frames();
    }
    void tap(Vec2 pixel) { drag(pixel, pixel); }
    void tap(std::string_view name) { tap(placeOf(name)); }
    void hit(Key key) {
        // Down and up get a frame each, so the widgets see them one after the other.
        feed::keyDown(key);
        game.frames();
        feed::keyUp(key);
        game.frames();
    }

    Sandbox game;
};

}  // namespace qm
