#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace qm {

class FontFile;

/// How much of each pixel a character covers.
struct GlyphMask {
    int left = 0;  ///< from the pen to the first column
    int top = 0;   ///< from the baseline to the first row; negative is up
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A typeface, with others behind it for the characters that it lacks. Lengths are in ems unless they say otherwise.
class Font {
public:
    /// The chunky, rounded face of every screen.
    static constexpr std::string_view DISPLAY = "display";
    /// The name of the plain sans-serif face.
    static constexpr std::string_view BUILT_IN = "Arial.ttf";

    /// Throws for a name other than the two above, and when a font file is missing or damaged.
    static const Font& named(std::string_view name, bool bold = false);

    bool has(char32_t character) const;
    float advance(char32_t character) const;
    float kerning(char32_t left, char32_t right) const;
    /// The character at `size` pixels to the em, fattened all round by `spread` pixels. Valid until the next call.
    const GlyphMask& mask(char32_t character, float size, float spread) const;

private:
    struct Face {
        FontFile* file;
        float weight;  // what is added to each side of every stroke
    };

    explicit Font(std::vector<Face> faces) : faces(std::move(faces)) {}
    const Face& faceFor(char32_t character) const;

    std::vector<Face> faces;
};

}  // namespace qm
