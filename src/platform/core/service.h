#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace qm {

/// Makes the one living `T` reachable from anywhere. Its owner, usually the `Engine`, decides when it lives.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return current != nullptr; }
    static T& get() {
        if (!current) throw std::logic_error(std::string("service not running: ") + typeid(T).name());
        return static_cast<T&>(*current);
    }

protected:
    Service() {
        if (current) throw std::logic_error(std::string("service already running: ") + typeid(T).name());
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace qm
