#include <set>
#include <sstream>

#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/scene/runtime.h"
#include "town/town.h"

namespace qm {
namespace {

/// The types that no shipped scene needs.
const std::set<std::string> SPARE{
    // For developers.
    "CacheClearer",
    "cPA",
    "DragController",
    "ListSerialized",
    "LocalizationLabelModifier",
    "SplashScreenLoader",
    "testChooseLevel",
    "TestDelegate",
    "TestDelegateReceiver",
    "testInitializer",
    "testLevelData",
    "testLoading",
    "TestTip",
    "TestTurnLoadinOff",
    // Nothing in the game calls them.
    "AddCustomStuff",  // the town's accessories come from challenges, quests, the shop and the daily bonus
    "ChooseLevelInfo",
    "LevelRequiredPopup",
    "MoveCamera1stPerson",
    "QualityIOSSettings",
    "TimeController",
    // Other ways to wire a screen: ours have the kit's buttons, the focus ring, and labels that shrink by themselves.
    "GUIPlaySound",
    "LevelSelectPrefs",
    "LocalizationFontChange",
    "OnClickLoadSomething",
    "Returner",
    "UIInputPrefs",
    "UITogglePrefs",
    "WirelessControllerMainMenuBindings",
    "WirelessControllerSimpleMenuBindings",
    // No screen takes a picture from a content pack, and the other three do nothing.
    "UitextureReplacer",
    "BundleDownloadInitializer",
    "LoadStaticTextures",
    "MaterialChangersForScene",
    // Our models and materials are the same on every device.
    "PlatformMaterialLoader",
    "QualityMeshReplacer",
    // Nobody is cut in two in this town, and nothing is fixed by day and loose at night.
    "chopScript",
    "DisableKinematic",
    // The town's signs read from their own side, and a snore is filmed by a cut-scene's camera, not by the follow
    // camera that this turns to.
    "LookAtCamera",
};

/// Follows the prefabs that a piece of data names anywhere, since components spawn them too.
void collectNames(const Node& node, std::set<std::string>& keys, std::set<std::string>& prefabs) {
    if (node.isMap()) {
        for (const Node::Entry& entry : node.entries()) {
            keys.insert(entry.key.text());
            collectNames(entry.value, keys, prefabs);
        }
    } else if (node.isList()) {
        for (const Node& item : node.items()) collectNames(item, keys, prefabs);
    } else if (node) {
        const Library::Definition* prefab = runtime().library().findPrefab(node.text());
        if (prefab && prefabs.insert(node.text()).second) collectNames(prefab->node, keys, prefabs);
    }
}

/// What the folders of the single-player game register.
std::set<std::string> typesOfTheGame() {
    std::set<std::string> names;
    for (const char* folder : {"character", "content", "flow", "gui", "world"}) {
        for (const auto& file : listFiles(assetPath("../../../src") / folder, ".cpp")) {
            if (file.filename() != "types.cpp") continue;
            std::string text = readFile(file).value();
            std::ranges::replace_if(
                text, [](char letter) { return letter == '<' || letter == ',' || letter == '>'; }, ' ');
            std::istringstream words(text);
            for (std::string word; words >> word;) {
                if (runtime().types().find(word)) names.insert(word);
            }
        }
    }
    return names;
}

TEST(Town, UsesEveryComponentThatIsMeantForPlay) {
    Playthrough game = Playthrough::inLevel("House_1000_0");
    std::set<std::string> used, prefabs;
    for (const std::string& scene : runtime().library().sceneNames()) {
        collectNames(runtime().library().scene(scene), used, prefabs);
    }
    // Some are made by code.
    for (const Ref<Component>& component : Object::findAll<Component>(Inactive::Include)) {
        used.insert(component->type().name);
    }

    const std::set<std::string> types = typesOfTheGame();
    ASSERT_TRUE(std::ranges::includes(types, SPARE)) << "a spare type is not registered";
    for (const std::string& name : types) {
        EXPECT_TRUE(used.contains(name) || SPARE.contains(name))
            << "no scene has a " << name << ": use it, or say why not";
        EXPECT_FALSE(used.contains(name) && SPARE.contains(name)) << name << " is not spare any more";
    }
}

}  // namespace
}  // namespace qm
