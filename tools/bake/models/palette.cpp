#include "bake/models/palette.h"

namespace qm::modelling {

Palette::Palette(const Node& file) {
    for (const auto& [name, value] : file.entries()) {
        const Color color = value.toColor();
        colors[name.text()] = {color.r, color.g, color.b};
    }
}

Vec3 Palette::color(const std::string& name) const {
    const std::string base = baseName(name);
    Vec3 result = colors.at(base);
    // Darker steps lean to violet, as the town's shadows do, so that they stay saturated.
    for (char step : name.substr(base.size()))
        result = step == '+' ? glm::mix(result, Vec3(1), 0.22f) : result * Vec3(0.85f, 0.82f, 0.85f);
    return result;
}

std::string Palette::readName(Line& line) const {
    std::string name = line.word();
    if (!has(name)) line.fail("'" + name + "' is not a colour of the palette");
    return name;
}

}  // namespace qm::modelling
