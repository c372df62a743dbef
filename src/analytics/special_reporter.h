#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Reports the steps of a scripted quest. The scene's triggers and cut-scenes call them by name.
class SpecialReporter : public Component {
public:
    enum class SpecialType { PuppyFood, OpenShed };

    static void describe(Type<SpecialReporter>& type);

    void step(int nr);
    void step0() { step(0); }
    void step1() { step(1); }
    void step2() { step(2); }
    void step3() { step(3); }
    void step4() { step(4); }
    void step5() { step(5); }

private:
    void onStart() override;

    SpecialType quest = SpecialType::OpenShed;
    bool callStep0OnStart = true;
    bool requiresSingleplayer = true;
};

}  // namespace qm
