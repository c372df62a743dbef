/*
 * Registers the jobs that prepare what the screens need: painted sprites, fonts with their
 * licences, and texts. bakeScreens only sets the jobs up, with their inputs; the painting, copying
 * and checking happen in the lambdas, which hold their paths by value. The texts are used three
 * times: checked, reduced to a JSON file for the web, and copied.
 */
#include "bake/screens/screens.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/bakery.h"
#include "bake/screens/sprite_painter.h"
#include "platform/core/files.h"
#include "platform/core/node.h"
#include "platform/widgets/localization.h"

namespace qm {
namespace {

// The picture goes out with a small YAML file beside it, such as {size: [64, 32], slice: [4, 4, 4,
// 4]}, the slice in the order left, top, right, bottom.
void writeSprite(const PaintedSprite& sprite, Bakery::Output& output) {
    const std::vector<std::uint8_t> png = sprite.picture.encodePng();
    const auto [left, top, right, bottom] = sprite.slice;
    output.write("sprites/" + sprite.name + ".png", std::string(png.begin(), png.end()));
    output.write("sprites/" + sprite.name + ".yaml",
                 fmt::format("{{size: [{}, {}], slice: [{}, {}, {}, {}]}}\n", sprite.size.x, sprite.size.y, left, top,
                             right, bottom));
}

void bakeSprites(Bakery& bakery) {
    const auto hues = bakery.source("sprites/hues.yaml");
    for (const auto& file : listFiles(bakery.source("sprites"), ".svg")) {
        const std::string job = file.lexically_relative(bakery.source(""));
        // The hues and the painting code are inputs as well, since the result depends on them as
        // much as on the drawing. One drawing can yield several sprites.
        bakery.add(job, {file, hues, bakery.code("screens"), bakery.twinCode()}, [=](Bakery::Output& output) {
            for (const PaintedSprite& sprite : paintSprites(file, Node::load(hues))) writeSprite(sprite, output);
        });
    }
}

// Each font needs both a file and a licence; one named title becomes fonts/title and
// fonts/title.licence. A path that cannot be read stops the job.
void copyFonts(const Node& fonts, Bakery::Output& output) {
    for (const auto& [name, font] : fonts.entries()) {
        for (const auto& [key, suffix] : {std::pair{"file", ""}, {"licence", ".licence"}}) {
            const Node& path = font.at(key);
            const auto bytes = readFile(path.text());
            if (!bytes) throw path.error(path.text() + " cannot be read; are the packages of packages.txt installed?");
            output.write("fonts/" + name.text() + suffix, *bytes);
        }
    }
}

/// The game's texts that the server's password reset also shows, beside the keys that begin with "web ".
constexpr std::string_view SHARED_WITH_THE_WEB[] = {"Confirm password", "password should be at least 6 characters long",
                                                    "password format invalid", "passwords do not match",
                                                    "password hint"};

/// The texts of the password reset's mail and page, which the server reads: a list of languages in the game's order,
/// each with its folder and its texts, the fallbacks of the game filled in.
std::string webTexts(const std::filesystem::path& folder) {
    Localization table(folder);
    nlohmann::ordered_json languages = nlohmann::ordered_json::array();
    for (const std::string& language : table.languages()) {
        // Must come first, as the texts and the folder read below are those of the language set
        // here.
        table.setLanguage(language);
        nlohmann::ordered_json texts = nlohmann::ordered_json::object();
        for (const std::string& key : table.keys()) {
            if (key.starts_with("web ") ||
                std::ranges::find(SHARED_WITH_THE_WEB, key) != std::end(SHARED_WITH_THE_WEB)) {
                texts[key] = table.text(key);
            }
        }
        // The nested pairs become a JSON object, and the ordered type keeps the folder ahead of
        // the texts.
        languages.push_back({{"folder", table.languageFolder()}, {"texts", std::move(texts)}});
    }
    return languages.dump(1) + '\n';
}

}  // namespace

void bakeScreens(Bakery& bakery) {
    bakeSprites(bakery);

    const auto fonts = bakery.source("fonts.yaml");
    bakery.add("fonts", {fonts}, [=](Bakery::Output& output) { copyFonts(Node::load(fonts), output); });

    const auto texts = bakery.source("text");
    // Writes nothing; the job exists for the check alone.
    bakery.add("text check", {texts}, [=](Bakery::Output&) { Localization::check(texts); });
    // This source file is an input because the choice of keys is made in it.
    bakery.add("web texts", {texts, bakery.code("screens/screens.cpp")},
               [=](Bakery::Output& output) { output.write("text/web.json", webTexts(texts)); });
    bakery.copy("text", ".yaml");
}

}  // namespace qm
