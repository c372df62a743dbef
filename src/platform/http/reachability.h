#pragma once

#include "platform/network_options.h"
#include "platform/scene/system.h"

namespace qm {

/// Keeps `Device::online` in step with the machine's network interfaces. A server on this machine needs none.
class Reachability : public System {
public:
    explicit Reachability(const NetworkOptions& options);

private:
    void beginFrame() override;

    bool watching;
    double nextLook = 0;
};

}  // namespace qm
