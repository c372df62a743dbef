/*
 * Packs a set of layers into one 32-bit word, with bit n standing for layer n. Its operations
 * return new masks and leave the one they are called on unchanged.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/scene/codec.h"

namespace qm {

// Must not exceed the 32 bits of a mask's value.
inline constexpr int LAYER_COUNT = 32;

/// A set of layers; empty by default. Authored as a list of layer names or numbers, as one of them, or as `all`.
class LayerMask {
public:
    constexpr LayerMask() = default;

    static constexpr LayerMask all() { return fromBits(~0u); }
    static constexpr LayerMask fromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.value = bits;
        return mask;
    }
    // Layers 0 and 3 give binary 1001, which is 9; duplicates change nothing.
    static constexpr LayerMask of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (int layer : layers) {
            mask = mask.with(layer);
        }
        return mask;
    }

    constexpr bool contains(int layer) const { return (value & bit(layer)) != 0; }
    constexpr bool empty() const { return value == 0; }
    constexpr LayerMask with(int layer) const { return fromBits(value | bit(layer)); }
    constexpr LayerMask without(int layer) const { return fromBits(value & ~bit(layer)); }
    constexpr std::uint32_t bits() const { return value; }

    constexpr LayerMask operator|(LayerMask other) const { return fromBits(value | other.value); }
    constexpr LayerMask operator&(LayerMask other) const { return fromBits(value & other.value); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    // A number out of range gives no bit, so `contains` is false and `with` and `without` change
    // nothing. The check also avoids an undefined shift.
    static constexpr std::uint32_t bit(int layer) { return layer >= 0 && layer < LAYER_COUNT ? 1u << layer : 0u; }

    std::uint32_t value = 0;
};

template <>
struct Codec<LayerMask> {
    static void read(const Node& node, LayerMask& mask, const ReadContext& context);
};

}  // namespace qm
