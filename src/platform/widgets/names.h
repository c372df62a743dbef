#pragma once

#include <string>

#include "platform/scene/codec.h"

// Field types for names that are checked when the data is loaded. "" is none.
namespace qm {

struct SpriteName : std::string {
    using std::string::operator=;
    static SpriteName parse(const Node& node);
};

/// A key of the localization table.
struct TextKey : std::string {
    using std::string::operator=;
    static TextKey parse(const Node& node);
};

template <>
struct Codec<SpriteName> : ParsedBy<SpriteName, &SpriteName::parse> {};
template <>
struct Codec<TextKey> : ParsedBy<TextKey, &TextKey::parse> {};

}  // namespace qm
