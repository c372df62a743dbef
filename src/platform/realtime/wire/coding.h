#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/math.h"

// A writer and a reader with the same operations, so that one function can declare a message for both. Neither throws:
// a value outside its range clears `ok()` for good, and whatever is read after that is left alone.
namespace qm {

/// No position, speed or force in the game comes near this, and arithmetic on it stays finite.
constexpr float LARGEST_WIRE_REAL = 1e6f;
constexpr double LARGEST_WIRE_TIME = 1e10;
constexpr int LARGEST_WIRE_INTEGER = std::numeric_limits<int>::max();

class WireWriter {
public:
    bool ok() const { return good; }
    const std::string& data() const { return written; }

    void flag(bool value) { integer(value, 0, 1); }
    void integer(int value, int min = -LARGEST_WIRE_INTEGER, int max = LARGEST_WIRE_INTEGER);
    void real(float value);
    void time(double seconds);
    void vector(Vec3 value);
    void rotation(Quat value);
    /// UTF-8 without control characters.
    void text(std::string_view value, int maxBytes);
    void bytes(std::string_view value, int maxBytes);

    template <class E>
    void enumerator(E value) {
        integer(static_cast<int>(value));
    }
    template <class T>
    void list(const std::vector<T>& items, int maxCount, auto codeItem) {
        integer(static_cast<int>(items.size()), 0, maxCount);
        for (const T& item : items) codeItem(item);
    }
    template <class... T>
    void oneOf(const std::variant<T...>& value, auto codeAlternative) {
        integer(static_cast<int>(value.index()));
        std::visit(codeAlternative, value);
    }

private:
    void sparse(std::initializer_list<float> parts);

    std::string written;
    bool good = true;
};

class WireReader {
public:
    explicit WireReader(std::string_view data) : rest(data) {}

    bool ok() const { return good; }
    bool atEnd() const { return rest.empty(); }

    void flag(bool& value);
    void integer(int& value, int min = -LARGEST_WIRE_INTEGER, int max = LARGEST_WIRE_INTEGER);
    void real(float& value);
    void time(double& seconds);
    void vector(Vec3& value);
    void rotation(Quat& value);
    void text(std::string& value, int maxBytes);
    void bytes(std::string& value, int maxBytes);

    template <class E>
    void enumerator(E& value) {
        int number = 0;
        integer(number);
        if (require(!enumName(static_cast<E>(number)).empty())) value = static_cast<E>(number);
    }
    template <class T>
    void list(std::vector<T>& items, int maxCount, auto codeItem) {
        int count = 0;
        integer(count, 0, maxCount);
        items.resize(count);
        for (T& item : items) codeItem(item);
    }
    template <class... T>
    void oneOf(std::variant<T...>& value, auto codeAlternative) {
        int chosen = -1;
        integer(chosen, 0, sizeof...(T) - 1);
        int index = 0;
        ((index++ == chosen ? codeAlternative(value.template emplace<T>()) : void()), ...);
    }

private:
    bool require(bool holds) { return good = good && holds; }
    std::string_view take(std::size_t count);
    void sparse(std::initializer_list<float*> parts);

    std::string_view rest;
    bool good = true;
};

/// Whether `text` would let this through, given the room.
bool isPlainText(std::string_view text);

}  // namespace qm
