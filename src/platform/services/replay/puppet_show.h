#pragma once

#include <memory>
#include <vector>

#include "platform/services/replay/tape.h"

namespace qm {

/// Acts out a tape with puppets below one object, whose camera sees nothing else. The scene itself is not touched.
class PuppetShow {
public:
    PuppetShow(std::shared_ptr<const Tape> tape, Ref<Object> stage);

    /// Any time of the tape, in either direction.
    void showAt(float time);

private:
    struct Puppet {
        const Tape::Track* track;
        std::vector<Ref<Object>> parts;  // empty while it is off stage
    };

    void bringOn(Puppet& puppet) const;

    std::shared_ptr<const Tape> tape;
    Ref<Object> stage;
    std::vector<Puppet> puppets;
};

}  // namespace qm
