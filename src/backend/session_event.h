/*
 * Wraps Event with a parallel list of the owners that subscribed, from which hasSubscribers tells
 * whether a listener is left. Subscribing and unsubscribing therefore change both in step, while
 * calling the object only passes on to the event.
 */
#pragma once

#include "platform/scene/event.h"

namespace qm {

/// An event of the backend session, which can also tell whether anybody would hear it.
class SessionEvent {
public:
    template <class T, class Handler>
    void subscribe(T* owner, Handler handler) {
        event.subscribe(owner, std::move(handler));
        listeners.push_back(owner);
    }
    void unsubscribe(const Component* owner) {
        event.unsubscribe(owner);
        // Also drops owners that were destroyed without unsubscribing, whose references have gone
        // empty.
        std::erase_if(listeners, [owner](const auto& listener) { return !listener || listener.get() == owner; });
    }
    bool hasSubscribers() const {
        return std::ranges::any_of(listeners, [](const auto& listener) { return static_cast<bool>(listener); });
    }
    void operator()() const { event(); }

private:
    Event<> event;
    std::vector<Ref<Component>> listeners;
};

using MergeErrorDelegate = SessionEvent;
using RegistrationDelegate = SessionEvent;
using LoginDelegate = SessionEvent;
using ResetPasswordDelegate = SessionEvent;
using InvalidCredentialsDelegate = SessionEvent;
using GeneralErrorDelegate = SessionEvent;
using LogoutDelegate = SessionEvent;

}  // namespace qm
