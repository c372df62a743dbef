/*
 * Holds language names as compile-time strings to compare with the current language; the label
 * font code, for one, tests for ENGLISH and leaves such labels alone.
 */
#pragma once

namespace qm {

/// The names of the languages of the localization table.
struct Language {
    static constexpr const char* ENGLISH = "English";
    static constexpr const char* POLISH = "Polish";
    static constexpr const char* KOREAN = "Korean";
    static constexpr const char* FRENCH = "French";
    static constexpr const char* JAPANESE = "Japanese";
    static constexpr const char* CHINESE = "Chinese";
    static constexpr const char* SPANISH = "Spanish";
    static constexpr const char* MEXICAN_SPANISH = "Mexican Spanish";
    static constexpr const char* RUSSIAN = "Russian";
    static constexpr const char* GERMAN = "German";
    static constexpr const char* PORTUGUESE = "Portuguese";
    // An exact comparison needs this literal as it stands; its first word is spelled differently
    // from PORTUGUESE.
    static constexpr const char* PORTUGESE_BRAZIL = "Portugese (Brazil)";
    static constexpr const char* ITALIAN = "Italian";
};

}  // namespace qm
