#pragma once

namespace qm {

/// A component that goes back to its starting state between multiplayer rounds.
class ResetObjectInterface {
public:
    virtual void reset() = 0;

protected:
    ~ResetObjectInterface() = default;
};

}  // namespace qm
