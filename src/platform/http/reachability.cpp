/*
 * Looks through the machine's network interfaces every two seconds and writes the result to
 * `device().online`, which `Http::send` reads. In offline mode, or with a server on this machine,
 * it leaves that flag untouched.
 */
#include "platform/http/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/realtime/wire/address.h"
#include "platform/scene/time.h"
#include "platform/services/device.h"

namespace qm {
namespace {

constexpr double SECONDS_BETWEEN_LOOKS = 2;

bool isOnThisMachine(std::string_view server) {
    const std::optional<ServerAddress> address = ServerAddress::parse(server);
    return address && (address->host == "localhost" || address->host.starts_with("127."));
}

bool anyInterfaceIsUp() {
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return true;  // not knowing must not keep the player offline
    bool found = false;
    for (const ifaddrs* each = all; each && !found; each = each->ifa_next) {
        // An interface without an address has a null `ifa_addr`; it counts as no family and is
        // passed over. Loopback is running too, but its extra flag makes the masked comparison
        // fail.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) &&
                (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(all);
    return found;
}

}  // namespace

Reachability::Reachability(const NetworkOptions& options)
    : watching(!options.offline && !isOnThisMachine(options.server)) {}

void Reachability::beginFrame() {
    if (!watching || Time::real() < nextLook) return;
    nextLook = Time::real() + SECONDS_BETWEEN_LOOKS;
    device().online = anyInterfaceIsUp();
}

}  // namespace qm
