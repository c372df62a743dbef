/*
 * Loads the layer table once, on first use, and answers from it which number a name has and which
 * layers meet. Names are read in a first pass and restrictions in a second, because an `only` list
 * may name a layer that appears further down the file.
 */
#include "platform/physics/layers.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "platform/core/assets.h"

namespace qm {
namespace {

class LayerTable {
public:
    explicit LayerTable(const Node& file) {
        for (const Node& entry : file.items()) {
            entry.allowKeys({"number", "name", "only"});
            std::string& name = names[read(entry.at("number"))];
            // Catches a repeated number as well as a repeated name, before the slot is
            // overwritten.
            if (!name.empty() || find(entry.at("name").text()) >= 0) throw entry.error("this layer is listed twice");
            name = entry.at("name").text();
        }
        meeting.fill(LayerMask::all());
        for (const Node& entry : file.items()) {
            if (entry.has("only")) restrict(read(entry["number"]), readMask(entry["only"]));
        }
    }

    int find(std::string_view name) const {
        // Unnamed slots hold empty strings, so an empty name would match the first of them; it
        // gives -1 instead.
        const auto found = std::ranges::find(names, name);
        return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }

    LayerMask readMask(const Node& node) const {
        if (node.isText()) return node.text() == "all" ? LayerMask::all() : LayerMask::of({read(node)});
        LayerMask mask;
        for (const Node& item : node.items()) mask = mask.with(read(item));
        return mask;
    }

    std::vector<std::string> names = std::vector<std::string>(LAYER_COUNT);
    std::array<LayerMask, LAYER_COUNT> meeting;

private:
    int read(const Node& node) const {
        const std::string& text = node.text();
        // Text that starts with a digit is a number, anything else a name. Empty text reads as a
        // null character here and ends as an unknown layer.
        const int layer = std::isdigit(static_cast<unsigned char>(text[0])) ? node.toInt() : find(text);
        if (layer < 0 || layer >= LAYER_COUNT) throw node.error(fmt::format("unknown layer '{}'", text));
        return layer;
    }

    // Keeps `meeting` symmetric by clearing both directions. If layer 3 allows only 1, it keeps
    // just 1, and every layer but 1 loses 3, including 3 itself. Restrictions only take away, so
    // two layers meet only if neither one's list excludes the other.
    void restrict(int layer, LayerMask allowed) {
        for (int other = 0; other < LAYER_COUNT; ++other) {
            if (allowed.contains(other)) continue;
            meeting[layer] = meeting[layer].without(other);
            meeting[other] = meeting[other].without(layer);
        }
    }
};

const LayerTable& table() {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const LayerTable loaded(Node::load(assetPath("physics/layers.yaml")));
    return loaded;
}

}  // namespace

const std::vector<std::string>& layerNames() {
    return table().names;
}

int layerNamed(std::string_view name) {
    const int layer = table().find(name);
    if (layer < 0) throw std::invalid_argument(fmt::format("unknown layer '{}'", name));
    return layer;
}

LayerMask layersMeeting(int layer) {
    // The index is not checked here: `layer` must be from 0 to LAYER_COUNT - 1.
    return table().meeting[layer];
}

void Codec<LayerMask>::read(const Node& node, LayerMask& mask, const ReadContext&) {
    mask = table().readMask(node);
}

}  // namespace qm
