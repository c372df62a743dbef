/*
 * Builds a playable game in layers. `CatalogueSandbox` loads the levels and seeds their saved
 * state; `LevelVisit`, whose base is constructed first, can then go through those levels and
 * register a scene for each; `enter` loads one of them and waits.
 */
#include "support/level_visit.h"

#include "content/quality/quality_controller.h"
#include "economy/catalogue/main_characters.h"
#include "economy/catalogue/stuff_singleton.h"
#include "flow/game_state.h"
#include "flow/scene_manager.h"
#include "state/prefs_keys_main.h"

namespace qm {

LevelParams levelNamed(const std::string& levelString) {
    return LevelParams::getLevelParamsFromString(levelString).value();
}

CatalogueSandbox::CatalogueSandbox() {
    GameState::setMultiplayerMode(false);
    load("- prefab: level_catalogue");
    // The defaults must be written before `loadDataFromPrefs` reads them back.
    for (const LevelData& data : levels().levels) PrefsKeys::initializeLevel(data.levelParams, data.unlockedByDefault);
    levels().loadDataFromPrefs();
}

LevelVisit::LevelVisit(const std::string& furniture) {
    load("- prefab: dog_catalogue\n- prefab: accessory_catalogue");
    MainCharacters::Instance()->loadDataFromPrefs();
    StuffSingleton::Instance()->loadDataFromPrefs();
    PrefsKeysMain::setFirstLaunch(false);
    PrefsKeys::setTimeToUpgradeShown(true);

    // The floor's top lies at y 0, as its box is 1 high and centred at -0.5. `furniture` is
    // appended to the same list, so its entries must start at the same indentation.
    const Node room = Node::parse(R"(
- prefab: level_base
- {prefab: challenge_spot, at: [0, 0, 10]}
- {name: Floor, layer: Ground, BoxCollider: {size: [60, 1, 60], center: [0, -0.5, 0]}}
)" + furniture,
                                  "level_visit");
    for (const LevelData& data : levels().levels) runtime().library().addScene(data.sceneName, room);
    for (const char* scene : {SceneManager::loading, SceneManager::catCustomization, SceneManager::chooseLevel}) {
        runtime().library().addScene(scene, Node::parse("[]", scene));
    }
}

void LevelVisit::enter(const std::string& levelString, bool withChallenge) {
    levels().loadLevel(levelNamed(levelString), false, withChallenge);
    frames(2);
    // Follows the controller's own launch time, so a change there needs none here.
    wait(QualityController::Instance()->getTimeToLaunchGame() + 2.1);
}

}  // namespace qm
