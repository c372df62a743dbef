#pragma once

#include <vector>

#include "platform/scene/type.h"
#include "state/static_helpers.h"

namespace qm {

// For lists of records that have a `receiver` and a `method`.

/// Sends each entry's message in turn, with `sender` as its argument.
template <class Entry>
void sendToAll(const std::vector<Entry>& entries, Object& sender) {
    for (const Entry& entry : entries) StaticHelpers::SendCustomMessage(entry.receiver, entry.method, sender);
}

/// For `Component::validate`: throws when a receiver does not understand its message.
template <class Entry>
void checkMessages(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) checkMessage(entry.receiver, entry.method);
}

}  // namespace qm
