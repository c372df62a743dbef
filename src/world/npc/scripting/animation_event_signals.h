#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Turns the successive events of a clip into a list of messages, each sent once.
class AnimationEventSignals : public Component {
public:
    static void describe(Type<AnimationEventSignals>& type);

    struct ReceiverData {
        static void describe(Record<ReceiverData>& record);

        Ref<Object> receiver;
        std::string method;
    };

    void sendMessage();

private:
    void validate() const override;

    int currentMessage = -1;
    std::vector<ReceiverData> receiverData;
};

}  // namespace qm
