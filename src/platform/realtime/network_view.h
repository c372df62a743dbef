#pragma once

#include <optional>
#include <span>

#include "platform/realtime/wire/messages.h"
#include "platform/scene/value.h"

namespace qm {

/// A component whose state its view's owner sends to the other peers several times a second. An update may be lost, so
/// each must be complete.
class StreamedState {
public:
    virtual void writeState(WireWriter& out) = 0;
    /// Read first, and apply only if `in.ok()`: the sender is not to be trusted.
    virtual void readState(WireReader& in) = 0;

protected:
    ~StreamedState() = default;
};

/// A remote method can only be called by the owner of its view, unless its component is one of these and decides.
class RemoteCallPolicy {
public:
    struct Call {
        std::string_view method;
        std::span<const Value> arguments;
        PlayerId sender = NO_PLAYER;
        bool fromOwner = false;
        bool fromMaster = false;
    };

    virtual bool accepts(const Call& call) const = 0;

protected:
    ~RemoteCallPolicy() = default;
};

/// Makes its object the same one on every peer of a room, so that its components can stream state and call each other.
/// An object that a player instantiated belongs to that player. One of the scene belongs to the master client, and is
/// known by its path and its position when the view is created.
class NetworkView : public Component {
public:
    enum class To { All, Others, Owner };

    /// Positive, and unique among the scene's views.
    int id() const { return identity.number; }
    PlayerId ownerId() const;
    bool isMine() const;
    const std::vector<int>& instantiationData() const { return data; }

    /// Adds a component to the stream, unless it is in it. Every peer must do so in the same order.
    void observe(Ref<StreamedState> component);

    /// Calls a method that `component`, on this object, describes as remote. Where this peer is among the receivers,
    /// it runs at once.
    template <class Method, class... Arguments>
    void call(To receivers, const Component& component, Method method, Arguments... arguments) {
        send(receivers, component, method, {wire::Argument(std::move(arguments))...});
    }

private:
    friend class Realtime;

    void onCreate() override;
    void onDestroy() override;

    void assign(ViewId id, std::vector<int> instantiationData);
    /// Nothing when there is nothing to send.
    std::optional<std::string> writeStream();
    void readStream(std::string_view state);
    void send(To receivers, const Component& component, MethodKey method, std::vector<wire::Argument> arguments);
    void receive(PlayerId sender, const wire::RemoteCall& call);

    ViewId identity;
    std::vector<int> data;
    std::vector<Ref<StreamedState>> observed;
};

}  // namespace qm
