#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

/// One pixel: sRGB, with alpha that is not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of whole pixels, measured from the top-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// An image in main memory, top row first.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Pixel fill = {});

    /// Reads a PNG, JPEG or SVG file. Throws, naming the file, when it is missing or damaged.
    static Picture load(const std::filesystem::path& file);
    /// The same without looking at what was read ahead: it may run on any thread.
    static Picture read(const std::filesystem::path& file);
    /// The width and height that a PNG file gives in its header, whose pixels are left unread. Throws, naming the
    /// file, when it is missing or no PNG.
    static std::pair<int, int> measurePng(const std::filesystem::path& file);
    /// Draws an SVG file at the given size; a size of 0 follows from the other and the drawing's shape.
    static Picture loadSvg(const std::filesystem::path& file, int width, int height = 0);
    /// Draws the text of an SVG file at the given size; empty when it is not one.
    static std::optional<Picture> drawSvg(std::string_view text, int width, int height);
    /// Decodes PNG or JPEG bytes from anywhere; empty when they are neither, damaged, or absurdly large.
    static std::optional<Picture> decode(std::span<const std::uint8_t> bytes);

    std::vector<std::uint8_t> encodePng() const;
    /// Throws, naming the file, when it cannot be written.
    void savePng(const std::filesystem::path& file) const;

    int width() const { return columns; }
    int height() const { return rows; }
    bool empty() const { return data.empty(); }
    Pixel& at(int x, int y) { return data[std::size_t(y) * columns + x]; }
    Pixel at(int x, int y) const { return data[std::size_t(y) * columns + x]; }
    std::span<Pixel> pixels() { return data; }
    std::span<const Pixel> pixels() const { return data; }

    /// Copies `source` with its top-left corner at (x, y); what falls outside is dropped.
    void paste(const Picture& source, int x, int y);
    /// Like paste, but lets this picture show through where `source` is transparent.
    void blend(const Picture& source, int x, int y);
    /// A copy at another size, each pixel the average of those it covers.
    Picture resized(int width, int height) const;

    bool operator==(const Picture&) const = default;

private:
    int columns = 0;
    int rows = 0;
    std::vector<Pixel> data;
};

}  // namespace qm
