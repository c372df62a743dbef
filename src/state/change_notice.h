#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace qm {

/// Tells the folders above `state/` that a stored value is about to change, so that a catalogue need not know who
/// follows its keys. Listeners are plain functions, heard in the order in which they first listened; listening again
/// with the same one changes nothing.
class ChangeNotice {
public:
    /// The key's name and its new value, a flag as 1 or 0.
    using Listener = void (*)(std::string_view key, int value);

    void listen(Listener listener) {
        if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(listener);
    }

    void operator()(std::string_view key, int value) const {
        for (const Listener listener : listeners) listener(key, value);
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace qm
