#include "bake/textures.h"

#include "bake/bakery.h"
#include "platform/core/files.h"
#include "platform/render/picture.h"

namespace qm {

void bakeTextures(Bakery& bakery) {
    for (const auto& file : listFiles(bakery.source("textures"), ".svg")) {
        // What a content pack may replace is known by its whole path, "<pack>/Static/Textures/<name>".
        const std::string path = file.lexically_relative(bakery.source("textures")).replace_extension();
        const std::string name = path.find("/Static/") == path.npos ? file.stem().string() : path;
        bakery.add(file.lexically_relative(bakery.source("")), {file}, [=](Bakery::Output& output) {
            const std::vector<std::uint8_t> png = Picture::load(file).encodePng();
            output.write("textures/" + name + ".png", std::string(png.begin(), png.end()));
        });
    }
}

}  // namespace qm
