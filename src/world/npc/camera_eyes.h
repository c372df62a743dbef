#pragma once

#include "platform/scene/component.h"

namespace qm {

/// An eyelid with a clip to open and one to close it.
class EyeWink : public Component {
public:
    static void describe(Type<EyeWink>& type);

    void openEyes();
    void closeEyes();

private:
    std::string open;
    std::string close;
};

/// Opens and closes a set of eyelids together.
class CameraEyes : public Component {
public:
    static void describe(Type<CameraEyes>& type);

    void openEyes();
    void closeEyes();

private:
    std::vector<Ref<EyeWink>> eyes;
};

}  // namespace qm
