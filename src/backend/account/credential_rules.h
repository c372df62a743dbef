#pragma once

#include <string>
#include <string_view>

namespace qm {

/// Letters and digits of any script, ".", "_" and "-" on both sides of one "@", ending in a dot and plain letters or
/// digits.
bool isEmailAddress(std::string_view text);
/// In lower case, without line feeds, tabs, and spaces at its ends.
std::string normalisedAddress(std::string_view typed);

bool isPasswordTooShort(std::string_view password);
/// From "!" to "~".
bool hasOnlyPasswordCharacters(std::string_view password);

}  // namespace qm
