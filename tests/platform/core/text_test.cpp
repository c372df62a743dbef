/*
 * Pins down how splitText cuts a string: n separators give n + 1 pieces, empty ones included, but
 * an empty string gives no piece.
 */
#include "platform/core/text.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(Text, SplitKeepsEveryPieceBetweenSeparators) {
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(splitText("", ','), Pieces{});
    EXPECT_EQ(splitText("eu", ','), Pieces{"eu"});
    EXPECT_EQ(splitText("eu,us", ','), (Pieces{"eu", "us"}));
    EXPECT_EQ(splitText(",eu,,us,", ','), (Pieces{"", "eu", "", "us", ""}));
    EXPECT_EQ(splitText(",", ','), (Pieces{"", ""}));
}

}  // namespace
}  // namespace qm
