/*
 * Turns a message variant into a packet and back by running the held alternative's `fields` over a
 * writer or a reader. The public functions only pick the variant, and a failure on either side
 * comes out as an empty optional.
 */
#include "platform/realtime/wire/messages.h"

namespace qm::wire {
namespace {

/// What a later message of its kind makes worthless is not sent again.
template <class M>
constexpr bool MAY_BE_LOST = std::same_as<M, TimeRequest> || std::same_as<M, TimeReply> ||
                             std::same_as<M, StateUpdate> || std::same_as<M, Relayed<StateUpdate>>;

template <class AnyMessage>
std::optional<Packet> write(const AnyMessage& message) {
    WireWriter out;
    Delivery delivery{};
    out.oneOf(message, [&]<class M>(const M& alternative) {
        M::fields(out, alternative);
        // Chosen by the alternative's static type, known only inside this call:
        // `Relayed<StateUpdate>` goes unreliably, `Relayed<Spawn>` reliably.
        delivery = MAY_BE_LOST<M> ? Delivery::Unreliable : Delivery::Reliable;
    });
    if (!out.ok()) return std::nullopt;
    return Packet{out.data(), delivery};
}

template <class AnyMessage>
std::optional<AnyMessage> read(std::string_view bytes) {
    WireReader in(bytes);
    AnyMessage message;
    in.oneOf(message, [&]<class M>(M& alternative) { M::fields(in, alternative); });
    // Checked only after all fields are read, so a valid message with one byte left over is
    // refused whole.
    if (!in.ok() || !in.atEnd()) return std::nullopt;
    return message;
}

}  // namespace

std::optional<Packet> encode(const ClientMessage& message) {
    return write(message);
}

std::optional<Packet> encode(const ServerMessage& message) {
    return write(message);
}

std::optional<ClientMessage> decodeClientMessage(std::string_view bytes) {
    return read<ClientMessage>(bytes);
}

std::optional<ServerMessage> decodeServerMessage(std::string_view bytes) {
    return read<ServerMessage>(bytes);
}

}  // namespace qm::wire
