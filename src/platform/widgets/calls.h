#pragma once

#include <string>
#include <vector>

#include "platform/scene/codec.h"

namespace qm {

/// The methods that data has wired to a widget's notice. One call, or a list of them:
///
///     onClick: Menu.play
///     onClick: {call: Menu.buy, args: [3, {object: Slot}, {object: Popup, field: gemCost}]}
///
/// An argument with a `field` is read from that described field at the moment of the call. A receiver that is inactive
/// is called too, and one that is gone is skipped.
class Calls {
public:
    /// Replaces whatever was wired.
    void set(Ref<Object> receiver, std::string method);
    void clear() { calls.clear(); }
    void run() const;
    /// Throws for a method or field that its object does not have.
    void validate() const;

private:
    friend struct Codec<Calls>;

    struct Argument {
        Value value;  // with a field, the object that has it
        std::string field;

        Value current() const;
    };
    struct Call {
        Ref<Object> receiver;
        std::string method;
        std::vector<Argument> arguments;
    };

    static Call readCall(const Node& node, const ReadContext& context);

    std::vector<Call> calls;
};

template <>
struct Codec<Calls> {
    static void read(const Node& node, Calls& value, const ReadContext& context);
    static void remap(Calls& value, const CloneMap& copies);
};

}  // namespace qm
