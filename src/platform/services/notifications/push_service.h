#pragma once

#include <filesystem>
#include <string>

#include "platform/core/service.h"
#include "platform/scene/event.h"

namespace qm {

/// Stands in for a cloud-messaging service: it gives the device a lasting, random registration id.
class PushService : public Service<PushService> {
public:
    /// Without a file, the id lasts for this run.
    explicit PushService(std::filesystem::path file) : file(std::move(file)) {}

    /// Ends in one of the two events, on a later frame. It needs a network.
    void registerDevice();
    const std::string& registrationId() const { return id; }

    Event<> registered;
    Event<> registrationFailed;

private:
    bool obtainId();

    std::filesystem::path file;
    std::string id;
};

inline PushService& pushService() {
    return PushService::get();
}

}  // namespace qm
