/*
 * Makes a leg of each shipped level and photographs it in one of two ways. With cameras from the
 * command line, it takes just those views, without overlay or fog. Otherwise it takes the level as
 * it starts, then moves the dog to one marked viewpoint after another.
 */
#include "character/camera/move_camera_3rd_person.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/type.h"
#include "support/shipped_levels.h"
#include "tour/tour.h"

namespace qm::tour {
namespace {

// Switching a point off is what takes it out of the next search. Without that the loop would find
// the same point for ever.
void visitViewpoints(Playthrough& game, const std::string& level) {
    while (const Ref<Object> point = Object::findWithTag("Viewpoint")) {
        game.dog().setPose(point->position(), point->rotation());
        // Puts the camera in place at once, so that the short wait need not cover its journey from
        // the last viewpoint.
        Object::findFirst<MoveCamera3rdPerson>()->jumpBehindTarget();
        picture(game.wait(0.6), level + "_" + point->name());
        point->setActive(false);
    }
}

void lookThroughFreeCameras(Playthrough& game, const std::string& level) {
    graphics().drawOverlay = [](DrawList&) {};
    graphics().atmosphere.fog.enabled = false;
    const Ref<Object> eye = Object::create("FreeCamera");
    eye->add<Camera>([](Camera& camera) {
        camera.priority = 100;
        camera.farPlane = 300;
    });
    // Raised before use, so the pictures count from 1: `House_0_0_camera_1` is the first view
    // given.
    int number = 0;
    for (const auto& [x, y, z, atX, atY, atZ] : freeCameras()) {
        eye->setPosition({x, y, z});
        eye->lookAt({atX, atY, atZ});
        picture(game.frames(), fmt::format("{}_camera_{}", level, ++number));
    }
}

void visit(const std::string& level) {
    Playthrough game = Playthrough::inLevel(level, launch());
    game.wait(9s);  // for the HUD to slide in, and the first achievements to be announced
    if (!freeCameras().empty()) return lookThroughFreeCameras(game, level);
    picture(game, level);
    visitViewpoints(game, level);
}

}  // namespace

void addLevelLegs(std::vector<Leg>& legs) {
    // The level is captured by value, since the leg plays long after this loop has ended.
    for (const ShippedLevel& level : shippedLevels()) legs.push_back({level.name, [level] { visit(level.name); }});
}

}  // namespace qm::tour
