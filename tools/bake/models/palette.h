#pragma once

#include <map>
#include <string>

#include "bake/models/line.h"

namespace qm::modelling {

/// The named colours that the whole town is painted with. Each `+` or `-` after a name is a step lighter or darker.
class Palette {
public:
    explicit Palette(const Node& file);

    bool has(const std::string& name) const { return colors.contains(baseName(name)); }
    /// The colour, in sRGB, of a name that `has` accepts.
    Vec3 color(const std::string& name) const;
    /// Reads a colour's name from the line, which fails if there is no such colour.
    std::string readName(Line& line) const;
    Vec3 read(Line& line) const { return color(readName(line)); }

    /// The name without its steps.
    static std::string baseName(const std::string& name) { return name.substr(0, name.find_last_not_of("+-") + 1); }

private:
    std::map<std::string, Vec3> colors;
};

}  // namespace qm::modelling
