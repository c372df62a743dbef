/*
 * Lists an item's fields by name for a record, and refills an item from the preferences by its
 * type and number.
 */
#include "state/stuff_params.h"

#include "platform/scene/type.h"

namespace qm {

void StuffParams::describe(Record<StuffParams>& record) {
    record.field("number", &StuffParams::number)
        .field("type", &StuffParams::type)
        .field("visible", &StuffParams::visible)
        .field("unlocked", &StuffParams::unlocked)
        .field("purchased", &StuffParams::purchased)
        .field("used", &StuffParams::used)
        .field("id", &StuffParams::id);
}

void StuffParams::load(PrefsKeys::StuffType stuffType, int stuffNumber) {
    StuffParams stored = PrefsKeys::getStuffParams(stuffType, stuffNumber);
    // Has to come before the assignment below, which replaces every field and would otherwise
    // overwrite `id` with the stored copy's.
    stored.id = std::move(id);
    *this = std::move(stored);
}

}  // namespace qm
