/*
 * Plays the same seeded challenge three times, twice plainly and once with every frame drawn, and
 * requires the same outcome. playARampage() writes the end state as text. As the games run in
 * separate processes, the texts come back through files in a temporary folder, which the test
 * reads and compares once the runs are over.
 */
#include <fstream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "flow/scoring/point_controller.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "support/playthrough.h"
#include "support/separate_run.h"

namespace qm {
namespace {

/// A rampage through the living room, and what it leaves behind: the points, every body's place and the next draw.
std::string playARampage(const Launch& launch) {
    Playthrough game = Playthrough::inChallenge("House_0_0", launch);
    for (int stride = 0; stride < 6; ++stride) {
        // The strides grow from 300 to 1050 ms and alternate between W and D. After F comes Space
        // on strides 0 and 3, and a second F on the others.
        game.hold(stride % 2 ? Key::D : Key::W, std::chrono::milliseconds(300 + 150 * stride));
        game.press(Key::F).press(stride % 3 ? Key::F : Key::Space);
    }
    game.wait(3s);

    // The next draw gives away a run that used more or fewer random numbers, even if the points
    // agree.
    std::string state = fmt::format("points {} draw {}\n", PointController::Instance()->Points(), rng().next());
    for (const Ref<Body>& body : Object::findAll<Body>()) {
        const Vec3 at = body->position();
        // Plain braces print a float with as many digits as it takes to read it back exactly, so
        // the smallest difference in a position shows.
        state += fmt::format("{} {} {} {}\n", body->object().name(), at.x, at.y, at.z);
    }
    return state;
}

TEST(Determinism, OneSeedAndOneInputPlayOneGameWithOrWithoutDrawing) {
    const TemporaryFolder notes;
    const std::vector<std::pair<std::string, Launch>> plays{
        {"first", {.seed = 5}},
        {"again", {.seed = 5}},
        {"drawn", {.seed = 5, .pictures = true, .drawEveryFrame = true, .width = 480, .height = 270}}};
    std::vector<std::function<void()>> launches;
    launches.reserve(plays.size());
    for (const auto& play : plays) {
        // Captures by reference, so plays and notes must outlive the launches.
        launches.emplace_back([&] { std::ofstream(notes.path() / play.first) << playARampage(play.second); });
    }
    // Each game is a process of its own, so they play at once without meeting.
    separateRunsSideBySide(launches);
    const auto played = [&](const char* name) {
        std::ifstream file(notes.path() / name);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };

    const std::string first = played("first");
    // Equal runs prove little if nothing happened, so the rampage must have scored.
    EXPECT_FALSE(first.starts_with("points 0 ")) << "the rampage scored nothing";
    EXPECT_EQ(played("again"), first);
    EXPECT_EQ(played("drawn"), first);
}

}  // namespace
}  // namespace qm
