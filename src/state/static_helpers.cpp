/*
 * Delivers a named message to a scene object, testing the receiver for null before asking whether
 * it is active.
 */
#include "state/static_helpers.h"

#include "platform/scene/object.h"
#include "platform/scene/value.h"

namespace qm {

void StaticHelpers::SendCustomMessage(Ref<Object> receiver_, std::string_view fn, Ref<Object> sender) {
    if (!fn.empty() && receiver_ && receiver_->activeInHierarchy()) receiver_->sendMessage(fn, Value(sender));
}

}  // namespace qm
