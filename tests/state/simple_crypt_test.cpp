/*
 * Pins how SimpleCrypt turns values into text for the preferences and reads them back. A string is
 * kept as decimal character codes with separators between them, and numbers go through the same
 * strings, which is why a test can plant a text with SetString() and read it as a number.
 */
#include "state/simple_crypt.h"

#include <gmock/gmock.h>

#include "platform/prefs/prefs.h"

namespace qm {
namespace {

class SimpleCryptTest : public testing::Test {
    Prefs store;
};

TEST_F(SimpleCryptTest, StoresCharacterCodesBetweenChangingSeparators) {
    std::set<std::string> forms;
    // "Hi" is the codes 72 and 105. Some separators hold digits themselves, such as q7#41k;z, so
    // reading cannot simply collect the numbers.
    for (int i = 0; i < 100; ++i) {
        SimpleCrypt::SetString("key", "Hi");
        forms.insert(prefs().getString("key"));
        ASSERT_EQ(SimpleCrypt::GetString("key"), "Hi");
    }
    // Saved games depend on exactly these.
    EXPECT_THAT(forms, testing::UnorderedElementsAre("72q7#41k;z105", "72m%208&w105", "72_x93=1j105", "72r!65~0v105"));
}

TEST_F(SimpleCryptTest, DecodesForeignTexts) {
    // One bad part empties the whole result: "72m%208&w" ends without a code and gives "", not
    // "H".
    const std::pair<const char*, const char*> cases[] = {
        {"72k4@77+e105", "Hi"}, {" +72 ", "H"}, {"233", "é"}, {"~n~", ""},       {"", ""},
        {"plain", ""},          {"65536", ""},  {"-1", ""},   {"72m%208&w", ""},
    };
    for (const auto& [stored, text] : cases) EXPECT_EQ(SimpleCrypt::getStringFromASCII(stored), text) << stored;
}

TEST_F(SimpleCryptTest, KeepsOnlyAscii) {
    // One question mark stands for a whole character, not for each of its UTF-8 bytes.
    SimpleCrypt::SetString("key", "Zoë 犬!");
    EXPECT_EQ(SimpleCrypt::GetString("key"), "Zo? ?!");
}

TEST_F(SimpleCryptTest, OnlyAnAbsentKeyGivesTheDefault) {
    EXPECT_EQ(SimpleCrypt::GetInt("key", 7), 7);
    EXPECT_EQ(SimpleCrypt::GetString("key", "x"), "x");
    // A stored text that is no int gives 0, not the default 7. The last one overflows an int and
    // is left for GetLong() below.
    for (const char* text : {"", "abc", "0.5", "+-1", "5000000000"}) {
        SimpleCrypt::SetString("key", text);
        EXPECT_EQ(SimpleCrypt::GetString("key", "x"), text);
        EXPECT_EQ(SimpleCrypt::GetInt("key", 7), 0) << text;
    }
    EXPECT_EQ(SimpleCrypt::GetLong("key"), 5'000'000'000);
}

TEST_F(SimpleCryptTest, WritesFloatsWithSevenDigits) {
    const std::pair<float, const char*> cases[] = {
        {0.5f, "0.5"},   {120, "120"},        {0.0001f, "0.0001"},  {1e-5f, "1E-05"},
        {1e8f, "1E+08"}, {2.5e7f, "2.5E+07"}, {1234567, "1234567"}, {-12345678, "-1.234568E+07"},
    };
    // -12345678 is written as -1.234568E+07, so it comes back 2 off, within the tolerance of
    // EXPECT_FLOAT_EQ.
    for (const auto& [value, text] : cases) {
        SimpleCrypt::SetFloat("key", value);
        EXPECT_EQ(SimpleCrypt::GetString("key"), text);
        EXPECT_FLOAT_EQ(SimpleCrypt::GetFloat("key"), value);
    }
}

TEST_F(SimpleCryptTest, ReadsFloatsInEveryStyle) {
    const std::pair<const char*, float> cases[] = {
        {" 12 ", 12}, {"2.5-", -2.5f}, {"(1,200.5)", -1200.5f}, {"-$3", -3}, {".5e1", 5}, {"--1", 0}, {"1e99", 0},
        {"nan", 0},   {"1.2.3", 0},
    };
    for (const auto& [text, value] : cases) {
        SimpleCrypt::SetString("key", text);
        EXPECT_EQ(SimpleCrypt::GetFloat("key", 9), value) << text;
    }
}

}  // namespace
}  // namespace qm
