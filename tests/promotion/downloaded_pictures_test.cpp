#include <gtest/gtest.h>

#include "platform/services/downloaded.h"

namespace qm {
namespace {

using namespace std::string_literals;

const std::string JPEG_FRAME = "\xFF\xC0\0\x0B\x08\0\x08\0\x08\x01\x01\x11\0"s;

/// Eight by eight pixels of grey.
std::string smallJpeg() {
    const auto codes = [](char kind) { return "\xFF\xC4\0\x14"s + kind + '\1' + std::string(16, '\0'); };
    return "\xFF\xD8\xFF\xDB\0\x43\0"s + std::string(64, '\1') + JPEG_FRAME + codes(0) + codes(0x10) +
           "\xFF\xDA\0\x08\x01\x01\0\0\x3F\0\x3F\xFF\xD9"s;
}

TEST(DownloadedPictures, AJpegMustBeWhole) {
    const std::string jpeg = smallJpeg();
    EXPECT_EQ(decodePicture(jpeg).value().width(), 8);
    EXPECT_TRUE(decodePicture(jpeg + "a camera's trailer"));
    EXPECT_FALSE(decodePicture(jpeg.substr(0, jpeg.size() - 3)));
}

// The true size could be one that takes gigabytes.
TEST(DownloadedPictures, ADecoySizeIsRefused) {
    // A marker without a length, after which a reader that expects one leaps to the decoy.
    std::string jpeg = smallJpeg().insert(2, "\xFF\xD0");
    jpeg.resize(4 + 0xFFDB);
    EXPECT_FALSE(decodePicture(jpeg + JPEG_FRAME + "\xFF\xD9"));

    const std::vector<std::uint8_t> png = Picture(4, 4).encodePng();
    const std::string chunkBeforeTheHeader = "\0\0\0\x08"s + "deCo" + std::string(12, '\0');
    EXPECT_FALSE(decodePicture(std::string(png.begin(), png.end()).insert(8, chunkBeforeTheHeader)));
}

}  // namespace
}  // namespace qm
