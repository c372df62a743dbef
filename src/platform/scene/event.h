#pragma once

#include <functional>
#include <memory>

#include "platform/scene/component.h"

namespace qm {

/// Something that components can listen to. A subscription ends with its component.
template <class... Args>
class Event {
public:
    void subscribe(Component* owner, std::function<void(Args...)> handler) {
        std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->owner; });
        subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(handler)}));
    }
    template <class T, class Class, class... Parameters>
    void subscribe(T* owner, void (Class::*method)(Parameters...)) {
        subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    void unsubscribe(const Component* owner) {
        for (const auto& subscription : subscriptions) {
            if (subscription->owner.get() == owner) subscription->owner = {};
        }
    }

    /// Calls, in the order of subscribing, those who were listening before the call and still are.
    void operator()(Args... args) const {
        for (const auto& subscription : std::vector(subscriptions)) {
            if (subscription->owner) subscription->owner->guarded([&] { subscription->handler(args...); });
        }
    }

private:
    struct Subscription {
        Ref<Component> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

}  // namespace qm
