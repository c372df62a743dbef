/*
 * Checks sprite names and text keys while data is loaded, and reports an unknown one at its node.
 */
#include "platform/widgets/names.h"

#include <fmt/format.h>

#include "platform/widgets/localization.h"
#include "platform/widgets/sprite_art.h"

namespace qm {

SpriteName SpriteName::parse(const Node& node) {
    const std::string& name = node.text();
    if (!name.empty() && !SpriteArt::find(name)) throw node.error(fmt::format("unknown sprite '{}'", name));
    return {name};
}

TextKey TextKey::parse(const Node& node) {
    const std::string& key = node.text();
    // has() asks the first language, so a key without a translation passes.
    if (!key.empty() && !localization().has(key)) throw node.error(fmt::format("unknown text key '{}'", key));
    return {key};
}

}  // namespace qm
