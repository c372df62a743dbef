#pragma once

#include <string>

#include "state/prefs_keys.h"

namespace qm {

/// The stored state of one dog or accessory.
struct StuffParams {
    PrefsKeys::StuffType type = PrefsKeys::StuffType::Cat;
    int number = 0;
    bool visible = false;
    bool unlocked = false;
    bool purchased = false;
    bool used = false;
    std::string id;  // authored, and carried into the cloud save; not kept on the device

    bool operator==(const StuffParams&) const = default;
};

}  // namespace qm
