#pragma once

#include <string_view>

#include "platform/scene/ref.h"

namespace qm {

class Object;

/// Helpers used all over the game.
class StaticHelpers {
public:
    /// Sends the message with `sender` as its argument, unless the name is empty or the receiver is gone or inactive.
    static void SendCustomMessage(Ref<Object> receiver_, std::string_view fn, Ref<Object> sender);

    /// Hooks for tracing while debugging. They write nothing.
    static void Log(std::string_view txt) {}
    static void showLog(std::string_view txt) {}

    static float iOSVersion() { return -1; }
};

}  // namespace qm
