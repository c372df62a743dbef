/*
 * Checks the way from text to pixels: line breaking and shrinking, painting into a texture, the
 * glyphs of the fonts, UTF-8 decoding and the lookup of translations. The layout tests go through
 * set(), which uses the display font, and linesOf(), which turns the glyphs back into lines to
 * compare. The texts in the game's own assets are laid out in every language, so a missing glyph
 * or translation fails here.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/core/node.h"
#include "platform/render/graphics.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/text/font.h"
#include "platform/widgets/text/text_block.h"
#include "platform/widgets/text/text_layout.h"
#include "platform/widgets/text/utf8.h"
#include "support/sandbox.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TextLayout set(std::string_view text, const TextFormat& format = {}) {
    return layOutText(text, Font::named(Font::DISPLAY), format);
}

// Glyphs of one line share the same pen.y, so the map gathers them by it. Its keys run upwards and
// the first line has the smallest, which gives the lines in reading order. A line without glyphs
// does not appear.
std::vector<std::string> linesOf(const TextLayout& layout) {
    std::map<float, std::u32string> byBaseline;
    for (const TextLayout::Glyph& glyph : layout.glyphs) byBaseline[glyph.pen.y] += glyph.character;
    std::vector<std::string> lines;
    lines.reserve(byBaseline.size());
    for (const auto& line : byBaseline) lines.push_back(encodeUtf8(line.second));
    return lines;
}

TEST(TextLayout, BreaksAtSpacesAndBetweenIdeographsButNotBeforePunctuation) {
    // Makes a box just wide enough for the sample, so a test can spell out how much fits on a
    // line.
    const auto within = [](std::string_view sample) { return TextFormat{.box = {set(sample).extent.x + 1, 0}}; };
    // The s of sit would still fit but the whole word would not, so it moves down and the space at
    // the break disappears.
    EXPECT_THAT(linesOf(set("good dog sit\nnow", within("good dog s"))), ElementsAre("good dog", "sit", "now"));
    // Four characters fit, but the fifth is a full stop, which may not begin a line, so る goes
    // down with it.
    EXPECT_THAT(linesOf(set("犬が走る。速い", within("犬が走る"))), ElementsAre("犬が走", "る。速い"));
    // A known tag is taken out of the text; [x] is not one and stays as written.
    EXPECT_THAT(linesOf(set("[u]to[/u] [x]", {.markup = true})), ElementsAre("to [x]"));
}

TEST(TextLayout, ShrinksRatherThanCutAWordAndSaysWhenThatIsNotEnough) {
    const float width = set("Einstellungen").extent.x;
    // The text starts at size 32. A box of 0.81 of its width brings it to 25.6, which is 0.8 of 32
    // and not 0.81, so the size goes down in steps.
    const TextLayout shrunk = set("Einstellungen", {.box = {width * 0.81f, 200}});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_NEAR(shrunk.size, 32 * 0.8f, 0.01f);

    // Here it would have to shrink to about 0.4 of 32, or 12.8, which is further than it may go.
    // In the next case the height is what fails: three lines in 40.
    EXPECT_FALSE(set("Einstellungen", {.box = {width * 0.4f, 200}}).fits);
    EXPECT_FALSE(set("a\nb\nc", {.box = {200, 40}}).fits);
}

TEST(TextBlock, LetsGoOfItsPixelsOnceDrawnAndPaintsThemAgainWhenAsked) {
    Sandbox game({.window = {.width = 320, .height = 180, .offscreen = true}});
    TextBlock block;
    block.layOut("Woof!", Font::named(Font::DISPLAY), {.size = 40});
    const TexturePtr texture = block.paint({.outlineWidth = 0.1f});
    // Taken before anything is drawn, to compare with what the texture gives once it holds no
    // pixels.
    const Picture painted = texture->picture();
    graphics().drawOverlay = [&](DrawList& list) { list.addQuad(texture, {.to = {160, 90}}); };
    graphics().capture();
    EXPECT_FALSE(texture->holdsPixels());
    EXPECT_EQ(texture->picture(), painted);

    // Paints into the texture handed out before, so the change shows in the pointer the test
    // already has.
    block.paint({.fill = {255, 0, 0, 255}});
    graphics().capture();
    EXPECT_FALSE(texture->holdsPixels());
    EXPECT_NE(texture->picture(), painted);
}

TEST(Fonts, KnowEveryScript) {
    EXPECT_TRUE(set("Zażółć ¿ñ? œuf ß ção Ёжик 犬ですカ 纪录 강아지").hasGlyphs);
    EXPECT_FALSE(set("🐕").hasGlyphs);
}

/// For the number or name that the game appends. A full-width colon brings its own gap.
bool leavesRoomForAValue(std::string_view text) {
    return text.ends_with(' ') || text.ends_with("：");
}

TEST(ShippedTexts, AreCompleteAndHaveTheirGlyphsInEveryLanguage) {
    // Never switched, so it keeps its starting language for comparison while the other table goes
    // through them all.
    const Localization english(assetPath("text"));
    Localization table(assetPath("text"));
    // Without this count, a table with no languages would leave the loop nothing to check and the
    // test would pass.
    EXPECT_EQ(table.languages().size(), 13u);
    for (const std::string& language : table.languages()) {
        table.setLanguage(language);
        EXPECT_THAT(table.untranslatedKeys(), IsEmpty()) << language;
        for (const std::string& key : table.keys()) {
            SCOPED_TRACE(fmt::format("{}: {}", language, key));
            const std::string text = table.text(key);
            EXPECT_FALSE(text.empty());
            // Where the English text leaves room, the translation must as well. The other way
            // round, a translation may leave room on its own.
            EXPECT_TRUE(leavesRoomForAValue(text) || !leavesRoomForAValue(english.text(key)));
            for (const auto& font : {Font::DISPLAY, Font::BUILT_IN}) {
                EXPECT_TRUE(layOutText(text, Font::named(font), {}).hasGlyphs) << font;
            }
        }
    }
}

TEST(Utf8, ReplacesWhatIsMalformed) {
    // Characters of one, two, three and four bytes come back unchanged.
    EXPECT_EQ(encodeUtf8(decodeUtf8("aż犬🐕")), "aż犬🐕");
    // In turn: a stray continuation byte, an overlong form, a surrogate half and a sequence cut
    // short. A bad sequence gives one U+FFFD whatever its length, and the z among them survives.
    EXPECT_TRUE(decodeUtf8("\x80z\xC0\xAF\xED\xA0\x80\xE7\x8A") == U"\uFFFDz\uFFFD\uFFFD\uFFFD");
}

TEST(Localization, FallsBackToATwinThenToEnglishAndRefusesStrayKeys) {
    const TemporaryFolder folder;
    // A failed assertion leaves only this lambda, not the test.
    const auto write = [&](const char* file, const char* text) { ASSERT_TRUE(writeFile(folder.path() / file, text)); };
    write("languages.yaml",
          "[{name: English, folder: en}, {name: Spanish, folder: es},"
          " {name: Mexican, folder: mx, like: Spanish}]");
    write("en/a.yaml", "{dog: Dog, car: Car, hat: Hat}");
    write("es/a.yaml", "{dog: Perro, car: Coche}");
    write("mx/a.yaml", "{car: Carro}");

    Localization table(folder.path());
    EXPECT_TRUE(table.setLanguage("Mexican"));
    // An unknown language is refused and Mexican stays chosen, as the lookups below show.
    EXPECT_FALSE(table.setLanguage("Dutch"));
    // Mexican has its own car, takes dog from its twin Spanish and hat from English. No language
    // has cat, so the key itself comes back.
    EXPECT_THAT((std::vector{table.text("car"), table.text("dog"), table.text("hat"), table.text("cat")}),
                ElementsAre("Carro", "Perro", "Hat", "cat"));
    // A text borrowed from the twin counts as translated, so dog is not listed.
    EXPECT_THAT(table.untranslatedKeys(), ElementsAre("hat"));

    const auto reload = [&] { Localization::check(folder.path()); };
    write("es/b.yaml", "dog: Perro\ncat: Gato");
    EXPECT_THAT(reload, ThrowsMessage<DataError>(HasSubstr("b.yaml:2: text key 'cat' has no English text")));
    // This replaces the earlier b.yaml. The key dog also stands in es/a.yaml with another text,
    // and neither may silently win.
    write("es/b.yaml", "dog: Can");
    EXPECT_THAT(reload, ThrowsMessage<DataError>(HasSubstr("b.yaml:1: text key 'dog' already reads 'Perro'")));
    // The game reads a language when it is chosen, with the same checks; through its twin, too.
    Localization lazily(folder.path());
    EXPECT_THAT([&] { lazily.setLanguage("Mexican"); },
                ThrowsMessage<DataError>(HasSubstr("b.yaml:1: text key 'dog' already reads 'Perro'")));
}

}  // namespace
}  // namespace qm
