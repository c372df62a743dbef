#include "bake/screens/screens.h"

#include <fmt/format.h>

#include "bake/bakery.h"
#include "bake/screens/sprite_painter.h"
#include "platform/core/files.h"
#include "platform/core/node.h"
#include "platform/widgets/localization.h"

namespace qm {
namespace {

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
        bakery.add(job, {file, hues, bakery.code("screens")}, [=](Bakery::Output& output) {
            for (const PaintedSprite& sprite : paintSprites(file, Node::load(hues))) writeSprite(sprite, output);
        });
    }
}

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

}  // namespace

void bakeScreens(Bakery& bakery) {
    bakeSprites(bakery);

    const auto fonts = bakery.source("fonts.yaml");
    bakery.add("fonts", {fonts}, [=](Bakery::Output& output) { copyFonts(Node::load(fonts), output); });

    const auto texts = bakery.source("text");
    bakery.add("text check", {texts}, [=](Bakery::Output&) { Localization{texts}; });
    bakery.copy("text", ".yaml");
}

}  // namespace qm
