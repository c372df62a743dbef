#pragma once

#include "bake/models/palette.h"
#include "bake/models/solids.h"

namespace qm::modelling {

/// One line of a model, read: what it makes, how that is painted, and where its copies go.
struct Part {
    enum class Kind { Solid, Group, Joint, Use };
    /// Over what a line's colours alternate, besides from copy to copy.
    enum class Pattern { None, Bands, Stripes };

    Part(Line& line, const Palette& palette);

    /// Its solid, shaded, turned and placed, but not yet painted or repeated.
    Sculpt sculpt() const;
    /// Scales, turns and places what a group holds.
    Mat4 matrix() const;

    Kind kind = Kind::Solid;
    std::string name;  // of the joint, or of the model used

    std::vector<std::string> colors;
    std::map<std::string, std::string> swaps;
    Pattern pattern = Pattern::None;
    std::string top;
    std::string fade;
    std::string material;
    float vary = 0;

    /// Applied after its own placement.
    std::vector<Mat4> copies{Mat4(1)};

private:
    bool readPlacing(const std::string& word, Line& line);
    bool readRepeat(const std::string& word, Line& line);
    bool readPaint(const std::string& word, Line& line, const Palette& palette);
    bool readStyling(const std::string& word, Line& line);
    void repeat(int count, const std::function<Mat4(int)>& step);
    void deform(Sculpt& sculpt) const;

    Solid solid;
    Styling styling;
    std::optional<Vec3> position;
    bool resting = false;
    Vec3 degrees{0};
    Vec3 scale{1};
    Vec2 taper{1};
    float rough = 0;
    float textureSize = 0;  // metres to one repeat; 0 fits the texture to the shape
    bool inside = false;
    bool twoSided = false;
};

}  // namespace qm::modelling
