#pragma once

#include <string>

#include "platform/scene/codec.h"

namespace qm {

/// Names a clip of assets/sounds; empty for none, which plays nothing. As a field, it is checked when data is loaded.
struct Sound {
    Sound() = default;
    Sound(std::string name) : name(std::move(name)) {}
    Sound(std::string_view name) : name(name) {}
    Sound(const char* name) : name(name) {}

    static Sound parse(const Node& node);
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sound&) const = default;

    std::string name;
};

/// Names a group of clips, from which `Audio::pick` draws. As a field, it is checked when data is loaded.
struct SoundGroup {
    SoundGroup() = default;
    SoundGroup(std::string name) : name(std::move(name)) {}
    SoundGroup(std::string_view name) : name(name) {}
    SoundGroup(const char* name) : name(name) {}

    static SoundGroup parse(const Node& node);
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const SoundGroup&) const = default;

    std::string name;
};

template <>
struct Codec<Sound> : ParsedBy<Sound, Sound::parse> {};
template <>
struct Codec<SoundGroup> : ParsedBy<SoundGroup, SoundGroup::parse> {};

}  // namespace qm
