// What a level tells the player can be translated, and has room in every language.
#include "platform/widgets/label.h"
#include "platform/widgets/localization.h"
#include "town/town.h"

namespace qm {
namespace {

TEST(Tips, FitTheirBoxInEveryLanguage) {
    Playthrough game = Playthrough::inLevel("House_0_0");
    // Inactive labels are included, because the tip box need not be showing when the level starts.
    const std::vector<Ref<Label>> labels = Object::findAll<Label>(Inactive::Include);
    const auto box =
        std::ranges::find(labels, "TipText", [](const Ref<Label>& label) { return label->object().name(); });
    ASSERT_NE(box, labels.end());

    std::vector<std::string> tips = localization().keys();
    // Keeps keys that contain "puppy", or "tip" with a space on both sides; a key that merely
    // starts with "tip " is dropped.
    std::erase_if(tips, [](const std::string& key) {
        return key.find(" tip ") == std::string::npos && key.find("puppy") == std::string::npos;
    });
    ASSERT_FALSE(tips.empty());
    for (const std::string& language : localization().languages()) {
        // Must come before localize, which looks the key up in the current language.
        localization().setLanguage(language);
        for (const std::string& key : tips) {
            (*box)->setText(localize(key));
            EXPECT_TRUE((*box)->fits()) << language << ": " << key;
        }
    }
}

}  // namespace

void namesItsPropsAndCombosByTextKeys(const ShippedLevel& level) {
    // Loads no level; it is here because an authored scene needs an engine.
    Playthrough game;
    AuthoredScene scene(level.scene);
    int names = 0;
    for (const Ref<Component>& component : scene.all()) {
        for (const char* field : {"displayName", "comboName", "textWhenEntered"}) {
            // Most components lack these fields; fieldOf then gives an empty value, which is
            // skipped like a field left blank.
            const std::string key = fieldOf(*component, field).as<std::string>();
            if (key.empty()) continue;
            ++names;
            EXPECT_TRUE(localization().has(key)) << whereIs(component->object()) << ": no text for " << key;
        }
    }
    // Without this, a scene in which no field was found would pass unchecked.
    EXPECT_GT(names, 0);
}

}  // namespace qm
