#pragma once

#include <string>

#include "platform/scene/object.h"

namespace qm {

/// A message that scene data wants sent.
struct EventReceiverData {
    static void describe(Record<EventReceiverData>& record);

    Ref<Object> receiver;
    std::string method;
    Ref<Object> sender;
};

}  // namespace qm
