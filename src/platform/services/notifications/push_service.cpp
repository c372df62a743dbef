/*
 * Hands out a random id kept in a file, and reports the outcome through one of two events.
 */
#include "platform/services/notifications/push_service.h"

#include "platform/cloud/wire/secrets.h"
#include "platform/core/files.h"
#include "platform/scene/runtime.h"
#include "platform/services/device.h"

namespace qm {

void PushService::registerDevice() {
    runtime().post([this] { (device().online && obtainId() ? registered : registrationFailed)(); });
}

bool PushService::obtainId() {
    if (id.empty()) id = readFile(file).value_or("");
    if (isToken(id)) return true;
    id = randomToken();
    // An id that cannot be kept is dropped, so the registration fails.
    if (!file.empty() && !writePrivateFile(file, id)) id.clear();
    return !id.empty();
}

}  // namespace qm
