#pragma once

#include <memory>

#include "platform/scene/type.h"

namespace qm {

/// A record that several owners share. Reading starts from a copy, so data never changes it for the others.
template <class R>
requires requires(Record<R>& record) {
    R::describe(record);
}
struct Codec<std::shared_ptr<R>> {
    static void read(const Node& node, std::shared_ptr<R>& value, const ReadContext& context) {
        value = value ? std::make_shared<R>(*value) : std::make_shared<R>();
        Codec<R>::read(node, *value, context);
    }
};

}  // namespace qm
