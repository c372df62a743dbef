/*
 * Turns the calls and state of a networked object's components into messages and back. A view
 * registers in Realtime's `views` under its id when it is created, and incoming messages find it
 * there, so the id must come out the same on every peer. A call leaves by method name; `receive`
 * runs it, whether it came from another peer or was made here, so both pass the same matching and
 * permission check.
 */
#include "platform/realtime/network_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/realtime/realtime.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

constexpr std::uint32_t SCENE_NUMBERS = 1 << 27;

/// Unlike a count, this does not depend on what else a peer's quality level or progress has put in the scene.
int sceneNumberOf(const Object& object) {
    // Counted in sixteenths and rounded, so that 1.01 and 1.02 both give 16 and a tiny difference
    // between peers rarely matters.
    const Vec3 place = object.position() * 16.0f;
    std::uint32_t hash = 2166136261u;
    for (const unsigned char letter :
         fmt::format("{} {} {} {}", object.path(), roundToInt(place.x), roundToInt(place.y), roundToInt(place.z))) {
        hash = (hash ^ letter) * 16777619u;
    }
    // From 1 to 2^27: never 0, which `onCreate` takes to mean that no id was assigned.
    return static_cast<int>(hash % SCENE_NUMBERS) + 1;
}

Value toValue(const wire::Argument& argument) {
    const auto convert = []<class T>(const T& held) {
        if constexpr (std::same_as<T, std::vector<int>>) {
            return Value(Value::List(held.begin(), held.end()));
        } else {
            return Value(held);
        }
    };
    return std::visit(convert, argument);
}

const Method* remoteMethod(const Component& component, const wire::RemoteCall& call) {
    for (const Method& method : component.type().methods) {
        if (method.remote && method.name == call.method && method.parameterCount == std::ssize(call.arguments)) {
            return &method;
        }
    }
    return nullptr;
}

}  // namespace

PlayerId NetworkView::ownerId() const {
    return identity.creator == NO_PLAYER ? realtime().master() : identity.creator;
}

bool NetworkView::isMine() const {
    // Without the first test, two absent players would count as the same one.
    return ownerId() != NO_PLAYER && ownerId() == realtime().localPlayer();
}

// Has to come before `onCreate`, which registers the view under this id.
void NetworkView::assign(ViewId id, std::vector<int> instantiationData) {
    identity = id;
    data = std::move(instantiationData);
}

void NetworkView::onCreate() {
    if (identity.number == 0) {
        // Two objects with the same hash take neighbouring numbers, in the order of their
        // creation.
        identity.number = sceneNumberOf(object());
        while (realtime().findView(identity)) ++identity.number;
    }
    realtime().views[identity] = this;
}

void NetworkView::onDestroy() {
    realtime().views.erase(identity);
}

void NetworkView::observe(Ref<StreamedState> component) {
    if (std::ranges::count(observed, component) == 0) observed.push_back(component);
}

std::optional<std::string> NetworkView::writeStream() {
    WireWriter out;
    for (const Ref<StreamedState>& component : observed) {
        if (component) guarded([&] { component->writeState(out); });
    }
    return out.ok() && !out.data().empty() ? std::optional(out.data()) : std::nullopt;
}

void NetworkView::readStream(std::string_view state) {
    WireReader in(state);
    // A copy, since `readState` may lead to `observe`, and a vector that grows would invalidate
    // the loop. The components share one reader without boundaries, so after a failed read the
    // rest are skipped.
    for (const Ref<StreamedState>& component : std::vector(observed)) {
        if (component && in.ok()) guarded([&] { component->readState(in); });
    }
}

void NetworkView::send(To receivers, const Component& component, MethodKey method,
                       std::vector<wire::Argument> arguments) {
    const Method* described = component.type().findMethod(method);
    if (!described || !described->remote) throw std::logic_error("the method is not described as remote");

    Realtime& client = realtime();
    // `All` and `Others` go out alike, with no receiver; they differ only in whether the call also
    // runs here.
    const PlayerId receiver = receivers == To::Owner ? ownerId() : NO_PLAYER;
    const wire::RemoteCall message{receiver, identity, std::string(described->name), std::move(arguments)};
    const bool isForThisPeerAlone = receivers == To::Owner && isMine();
    if (client.room() && !isForThisPeerAlone) client.send(message);
    if (receivers == To::All || isForThisPeerAlone) receive(client.localPlayer(), message);
}

void NetworkView::receive(PlayerId sender, const wire::RemoteCall& call) {
    std::vector<Value> arguments;
    std::ranges::transform(call.arguments, std::back_inserter(arguments), toValue);
    const RemoteCallPolicy::Call asked{call.method, arguments, sender, sender == ownerId(),
                                       sender == realtime().master()};

    // Every component of the object that describes a matching method is considered, not just the
    // one the caller named.
    for (const Ref<Component>& component : object().getAll()) {
        const Method* method = remoteMethod(*component, call);
        if (!method) continue;
        const auto policy = component.as<RemoteCallPolicy>();
        component->guarded([&] {
            try {
                if (policy ? policy->accepts(asked) : asked.fromOwner) method->call(*component, arguments);
            } catch (const std::invalid_argument&) {
                // An argument of the wrong type is the sender's fault, not the game's.
            }
        });
    }
}

}  // namespace qm
