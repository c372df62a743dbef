/*
 * Exposes the four shoe slots by name, so that a shoe prefab can say which of its objects belongs
 * on which paw.
 */
#include "economy/dressing/shoes_list.h"

#include "platform/scene/type.h"

namespace qm {

void ShoesList::describe(Type<ShoesList>& type) {
    type.field("frontLeft", &ShoesList::frontLeft)
        .field("frontRight", &ShoesList::frontRight)
        .field("backLeft", &ShoesList::backLeft)
        .field("backRight", &ShoesList::backRight);
}

}  // namespace qm
