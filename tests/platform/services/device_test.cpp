/*
 * Compares the language name found for pairs of language and country codes with a fixed table.
 */
#include "platform/services/device.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(Device, NamesTheLanguageOfALocaleAsTheLanguageTableDoes) {
    // Only some countries change the name: MX does for es and BR for pt, while AT leaves de as
    // German. The country may be empty, and a language without a name, such as nl, gives Unknown.
    // Names must match letter for letter.
    const struct {
        const char* language;
        const char* country;
        const char* name;
    } cases[] = {
        {"es", "MX", "Mexican Spanish"}, {"es", "ES", "Spanish"},
        {"es", "", "Spanish"},           {"pt", "BR", "Portugese (Brazil)"},
        {"pt", "PT", "Portuguese"},      {"en", "US", "English"},
        {"de", "AT", "German"},          {"ja", "JP", "Japanese"},
        {"zh", "TW", "Chinese"},         {"ko", "", "Korean"},
        {"pl", "PL", "Polish"},          {"ru", "RU", "Russian"},
        {"fr", "CA", "French"},          {"it", "IT", "Italian"},
        {"nl", "NL", "Unknown"},         {"mx", "", "Unknown"},
    };
    for (const auto& [language, country, name] : cases) {
        EXPECT_EQ(languageOfLocale(language, country), name) << language << "_" << country;
    }
}

}  // namespace
}  // namespace qm
