#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace qm {

/// Sends messages once as a scene begins: by default at its start, and only online.
class CallObjectMethods : public Component {
public:
    struct ReceiverData {
        static void describe(Record<ReceiverData>& record);

        Ref<Object> receiver;
        std::string method;
    };

    static void describe(Type<CallObjectMethods>& type);

    void sendMessages();

private:
    void onCreate() override;
    void onStart() override;
    void validate() const override;
    bool appliesToThisMode() const;

    bool runOnlyOnMultiplayer = true;
    bool runOnAwake = false;
    bool runOnStart = true;
    float runAfterTime = 0;  // when neither of those two is set
    std::vector<ReceiverData> receiverData;
};

}  // namespace qm
