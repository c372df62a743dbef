#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm {

/// `none` stands for no preference.
enum class RegionCode { eu, us, asia, jp, au, none };
constexpr int REGION_COUNT = 5;

/// Players are numbered from 1 in the order in which they joined their room, and a number is never given twice. The
/// one who has been there longest is the master client.
using PlayerId = int;
constexpr PlayerId NO_PLAYER = 0;

/// Names a networked object within its room.
struct ViewId {
    PlayerId creator = NO_PLAYER;  ///< none for an object of the scene, which belongs to whoever is the master client
    int number = 0;

    auto operator<=>(const ViewId&) const = default;  // NOLINT(modernize-use-nullptr): misreads a defaulted <=>
};

using PropertyValue = std::variant<int, std::string>;

struct RoomProperty {
    std::string key;
    PropertyValue value;

    bool operator==(const RoomProperty&) const = default;
};

using RoomProperties = std::vector<RoomProperty>;

/// Null when there is no such property.
inline const PropertyValue* findProperty(const RoomProperties& properties, std::string_view key) {
    for (const RoomProperty& property : properties) {
        if (property.key == key) return &property.value;
    }
    return nullptr;
}

struct RoomOptions {
    int maxPlayers = 2;
    /// Whether a random join can find it. Any room can be joined by name.
    bool visible = true;
    RoomProperties properties;
    /// The keys of the properties that a filter may test.
    std::vector<std::string> lobbyProperties;
};

/// The codes with which a room is refused.
namespace RoomError {
constexpr int INVALID_REQUEST = -2;
constexpr int DOES_NOT_EXIST = 32758;
constexpr int NO_MATCH = 32760;
constexpr int FULL = 32765;
constexpr int NAME_TAKEN = 32766;
}  // namespace RoomError

}  // namespace qm
