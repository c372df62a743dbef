#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

/// The game's one path to the preference store. Keys stay plain; every value is stored as the decimal codes of its
/// text, joined by noise. That keeps the file from being read at a glance: it is no cipher and no integrity check.
///
/// An absent key reads as the default. A present one that does not parse reads as "" or 0, not as the default.
class SimpleCrypt {
public:
    static inline bool debug_enabled = false;

    static bool HasKey(std::string_view key);

    /// Characters outside ASCII are stored as "?".
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, std::int64_t value);
    /// Keeps 7 significant digits.
    static void SetFloat(std::string_view key, float value);

    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view default_value);
    static int GetInt(std::string_view key);
    static int GetInt(std::string_view key, int default_value);
    static std::int64_t GetLong(std::string_view key, std::int64_t default_value = 0);
    static float GetFloat(std::string_view key, float default_value = 0);

    static std::string stringToASCII(std::string_view input);
    static std::string intToASCII(int input);
    static std::string longToASCII(std::int64_t input);
    static std::string floatToASCII(float input);

    static std::string getStringFromASCII(std::string_view input);
    static int getIntFromASCII(std::string_view input);
    static std::int64_t getLongFromASCII(std::string_view input);
    static float getFloatFromASCII(std::string_view input);
};

}  // namespace qm
