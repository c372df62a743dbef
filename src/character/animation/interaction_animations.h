#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace qm {

/// Which of a dog model's clips serve in cut-scenes and menus. An empty name means none.
class InteractionAnimations : public Component {
public:
    enum class AnimationType { eat, scratch, start, sleep, hit };

    static void describe(Type<InteractionAnimations>& type);

    bool isScratchDivided = true;  ///< a start and an end around the loop
    std::string scratchStart;
    std::string scratchMiddle;
    std::string scratchEnd;
    float scratchSpeed = 1;

    bool isEatDivided = false;
    std::string eatStart;
    std::string eatMiddle;
    std::string eatEnd;
    float eatSpeed = 1;

    std::string start;
    std::vector<std::string> focusAnimations;  ///< for a dog that is tapped in the shop
    std::string sleep;
    std::string menuIdle;

private:
    void validate() const override;
};

}  // namespace qm
