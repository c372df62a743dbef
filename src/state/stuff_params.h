#pragma once

#include <string>

#include "state/prefs_keys.h"

namespace qm {

template <class R>
class Record;

/// The stored state of one dog or accessory.
struct StuffParams {
    static void describe(Record<StuffParams>& record);

    /// Takes over what is stored for that item, and keeps `id`.
    void load(PrefsKeys::StuffType stuffType, int stuffNumber);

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
