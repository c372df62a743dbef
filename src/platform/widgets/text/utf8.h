#pragma once

#include <string>
#include <string_view>

namespace qm {

/// Splits UTF-8 text into characters. Each malformed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Lower-cases the Latin, Greek and Cyrillic letters of UTF-8 text, whatever the process's locale.
std::string lowerCaseUtf8(std::string_view text);

}  // namespace qm
