#pragma once

#include "server/accounts/https_server.h"

namespace qm {

class Identities;

inline constexpr std::string_view RESET_PATH = "/reset";

/// The page that a reset link leads to. Opening it shows the form and uses nothing up, since mail scanners open links.
WebReply serveResetPage(const WebRequest& request, Identities& identities);

}  // namespace qm
