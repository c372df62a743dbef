#include "bake/textures.h"

#include "bake/bakery.h"
#include "platform/core/files.h"
#include "platform/render/picture.h"

namespace qm {

void bakeTextures(Bakery& bakery) {
    for (const auto& file : listFiles(bakery.source("textures"), ".svg")) {
        bakery.add(file.lexically_relative(bakery.source("")), {file}, [=](Bakery::Output& output) {
            const std::vector<std::uint8_t> png = Picture::load(file).encodePng();
            output.write("textures/" + file.stem().string() + ".png", std::string(png.begin(), png.end()));
        });
    }
}

}  // namespace qm
