#pragma once

namespace qm {

/// What a catalogue entry is sold for: what its button shows, and what buying it takes.
struct Price {
    enum class Currency { None, Gold, Gems };

    /// An entry that has both prices is sold for gems.
    static constexpr Price of(int gold, int gems) {
        if (gems > 0) return {Currency::Gems, gems};
        if (gold > 0) return {Currency::Gold, gold};
        return {};
    }
    bool operator==(const Price&) const = default;

    Currency currency = Currency::None;
    int amount = 0;
};

}  // namespace qm
