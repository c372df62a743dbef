/*
 * Checks the correction of player names, the table of languages, and the font changes that go with
 * a language. The first and third tests call the code directly and need no scene. The others load
 * small scenes in a sandbox and run some frames before reading the result, because the components
 * do their work as frames pass.
 */
#include "platform/widgets/localization.h"

#include <gtest/gtest.h>

#include "gui/localization/censorship.h"
#include "gui/localization/language.h"
#include "gui/localization/localization_font_change.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/label.h"
#include "support/input_feed.h"
#include "support/sandbox.h"

namespace qm {
namespace {

TEST(Censorship, LeavesCleanNamesAloneAndLowerCasesTheRest) {
    // A name with nothing to replace keeps its case, but one replacement turns the whole name to
    // lower case, Polish and Cyrillic letters included. Words are also found inside longer ones
    // and back to back.
    const std::pair<const char*, const char*> names[] = {
        {"Żaba Rex", "Żaba Rex"},
        {"ŻABA ЁЖ IDIOT", "żaba ёж noswear"},
        {"Oxymoron", "oxynoswear"},
        {"moronIdiotmoron", "noswearnoswearnoswear"},
    };
    for (const auto& [typed, expected] : names) EXPECT_EQ(Censorship::CorrectName(typed), expected);
}

TEST(FilterNameInput, CorrectsANameAsItIsTyped) {
    Sandbox game;
    game.load(R"(
- Canvas: {}
  children: [{name: Name, prefab: ui_input, with: {onChange: .correctInput}, FilterNameInput: {}}]
)");
    componentOn<TextInput>("Name").setSelected(true);
    // The word is split over two frames. "Big Mor" passes, "on" completes it and the value becomes
    // "big noswear", and the "!" is then added to the corrected value.
    for (const char* letters : {"Big Mor", "on", "!"}) {
        feed::text(letters);
        game.frames();
    }
    EXPECT_EQ(componentOn<TextInput>("Name").value(), "big noswear!");
}

// The names are the table's, in its order: a language added to one is added to both.
TEST(Language, NamesEachLanguageOfTheTable) {
    const std::vector<std::string> names{Language::ENGLISH, Language::POLISH,          Language::KOREAN,
                                         Language::FRENCH,  Language::JAPANESE,        Language::CHINESE,
                                         Language::SPANISH, Language::MEXICAN_SPANISH, Language::RUSSIAN,
                                         Language::GERMAN,  Language::PORTUGUESE,      Language::PORTUGESE_BRAZIL,
                                         Language::ITALIAN};
    EXPECT_EQ(localization().languages(), names);
}

TEST(LocalizationFontChange, ShrinksLabelsInEveryLanguageButEnglish) {
    struct Case {
        const char* language;
        int size;
        float height;
    };
    // French has an entry of its own, matched whatever its case: 30 * 0.8 = 24, moved to height 9.
    // German has none and gets 18, which is 0.6 of 30. English stays as loaded.
    for (const Case& expected :
         {Case{Language::FRENCH, 24, 9}, {Language::GERMAN, 18, 0}, {Language::ENGLISH, 30, 0}}) {
        Sandbox game;
        ASSERT_TRUE(localization().setLanguage(expected.language));
        const Ref<Object> title = game.load(R"(
- Label: {key: ok, fontSize: 30}
  LocalizationFontChange:
    advancedFontChanges: [{language: fRENCH, sizeMultiplier: 0.8, changePosition: true, newPosition: [0, 9]}]
)");
        game.frames();
        EXPECT_EQ(title->get<Label>()->fontSize(), expected.size) << expected.language;
        // Compares two truths: the built-in font is expected exactly when the size has changed.
        EXPECT_EQ(title->get<Label>()->fontName() == Font::BUILT_IN, expected.size != 30) << expected.language;
        EXPECT_EQ(title->localPosition().y, expected.height) << expected.language;
    }
}

TEST(LocalizationLabelModifier, GivesEachLabelOneAdjuster) {
    Sandbox game;
    game.load("[{Label: ok}, {Label: ok, LocalizationFontChange: {}}, {LocalizationLabelModifier: {change: true}}]");
    game.frames(2);
    // The second label brought its own adjuster and must not get another, so two labels end with
    // two adjusters and not three.
    EXPECT_EQ(Object::findAll<LocalizationFontChange>().size(), 2u);
}

}  // namespace
}  // namespace qm
