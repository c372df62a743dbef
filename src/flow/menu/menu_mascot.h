#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace qm {

/// The dog of the main menu. It does its tricks in turn, with a rest between them.
class MenuMascot : public Component {
public:
    static void describe(Type<MenuMascot>& type);

private:
    void onStart() override { startRoutine(perform()); }
    void validate() const override;
    Routine perform();

    std::vector<std::string> tricks;  // clips of the model on its object
    std::string rest = "idle";
    float restSeconds = 3;
};

}  // namespace qm
