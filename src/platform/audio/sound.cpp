/*
 * Turns names read from data into `Sound` and `SoundGroup`, checking them against the shared
 * library so that a wrong name fails at its node. An empty name passes unchecked.
 */
#include "platform/audio/sound.h"

#include <fmt/format.h>

#include "platform/audio/sound_library.h"

namespace qm {

Sound Sound::parse(const Node& node) {
    const std::string& name = node.text();
    if (name.empty() || SoundLibrary::shared().clip(name)) return name;
    // No clip has this name, so it is either unknown or a group's.
    if (SoundLibrary::shared().group(name).empty()) throw node.error(fmt::format("unknown sound \"{}\"", name));
    throw node.error(fmt::format("\"{0}\" is a group of sounds; name one of its clips, such as {0}_1", name));
}

SoundGroup SoundGroup::parse(const Node& node) {
    const std::string& name = node.text();
    if (name.empty() || !SoundLibrary::shared().group(name).empty()) return name;
    throw node.error(fmt::format("unknown sound group \"{}\"", name));
}

}  // namespace qm
