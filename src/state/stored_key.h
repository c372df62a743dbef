#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "state/simple_crypt.h"

// The building blocks of the key catalogues. A catalogue declares each key once, with its type, and names its
// accessors:
//
//     static constexpr IntKey launchCnt{"launch_cnt"};
//     static constexpr Getter getLaunchCnt{launchCnt};  // getLaunchCnt() or getLaunchCnt(defaultValue)
//     static constexpr Setter setLaunchCnt{launchCnt};
//     static constexpr Adder addLaunchCnt{launchCnt};
//
// A key built at run time is used on the spot, since a StoredKey only views its name: IntKey{prefix + id}.add(1).
namespace qm {

/// The name and type of one value in the obscured store. Flags are stored as 1 and 0, and only 1 reads as true.
template <class T>
struct StoredKey {
    using Argument = std::conditional_t<std::same_as<T, std::string>, std::string_view, T>;
    /// A flag's default stands for a stored integer, so it too is true only when it is 1.
    using Default = std::conditional_t<std::same_as<T, bool>, int, Argument>;

    std::string_view name;
    Default whenAbsent{};

    bool exists() const { return SimpleCrypt::HasKey(name); }

    T get() const { return get(whenAbsent); }

    T get(Default defaultValue) const {
        if constexpr (std::same_as<T, bool>) return SimpleCrypt::GetInt(name, defaultValue) == 1;
        if constexpr (std::same_as<T, int>) return SimpleCrypt::GetInt(name, defaultValue);
        if constexpr (std::same_as<T, std::int64_t>) return SimpleCrypt::GetLong(name, defaultValue);
        if constexpr (std::same_as<T, float>) return SimpleCrypt::GetFloat(name, defaultValue);
        if constexpr (std::same_as<T, std::string>) return SimpleCrypt::GetString(name, defaultValue);
    }

    void set(Argument value) const {
        if constexpr (std::same_as<T, bool> || std::same_as<T, int>) SimpleCrypt::SetInt(name, value);
        if constexpr (std::same_as<T, std::int64_t>) SimpleCrypt::SetLong(name, value);
        if constexpr (std::same_as<T, float>) SimpleCrypt::SetFloat(name, value);
        if constexpr (std::same_as<T, std::string>) SimpleCrypt::SetString(name, value);
    }

    /// Stores the value unless the key exists.
    void seed(Argument value) const {
        if (!exists()) set(value);
    }

    /// Stores and returns the sum, an absent key counting 0. An integer stops at the ends of its range.
    T add(T amount) const requires std::same_as<T, int> || std::same_as<T, float> {
        using Wide = std::conditional_t<std::same_as<T, int>, std::int64_t, float>;
        using Limits = std::numeric_limits<T>;
        const auto sum = static_cast<T>(std::clamp<Wide>(Wide{get(0)} + amount, Limits::lowest(), Limits::max()));
        set(sum);
        return sum;
    }
};

using FlagKey = StoredKey<bool>;
using IntKey = StoredKey<int>;
using LongKey = StoredKey<std::int64_t>;
using FloatKey = StoredKey<float>;
using StringKey = StoredKey<std::string>;

/// Reads a key, with the key's own default or the caller's.
template <class T>
class Getter {
public:
    constexpr explicit Getter(StoredKey<T> key) : key(key) {}
    T operator()() const { return key.get(); }
    T operator()(typename StoredKey<T>::Default defaultValue) const { return key.get(defaultValue); }

private:
    StoredKey<T> key;
};

/// Writes a key.
template <class T>
class Setter {
public:
    constexpr explicit Setter(StoredKey<T> key) : key(key) {}
    void operator()(typename StoredKey<T>::Argument value) const { key.set(value); }

private:
    StoredKey<T> key;
};

/// Adds to a counter.
template <class T>
class Adder {
public:
    constexpr explicit Adder(StoredKey<T> key) : key(key) {}
    void operator()(T amount) const { key.add(amount); }

private:
    StoredKey<T> key;
};

}  // namespace qm
