#pragma once

#include <optional>
#include <string_view>

#include "server/accounts/https_server.h"

namespace qm {

class Identities;
class WebTexts;

inline constexpr std::string_view RESET_PATH = "/reset";
/// The page's own style sheet, font and picture, below this.
inline constexpr std::string_view WEB_PATH = "/web/";

/// The page that a reset link leads to, in the language that the link names, else the browser's. Opening it shows the
/// form and uses nothing up, since mail scanners open links. The form asks twice and says beside a field what is wrong.
WebReply serveResetPage(const WebRequest& request, Identities& identities, const WebTexts& texts);
/// A file of `WEB_PATH` by its name, or nothing.
std::optional<WebReply> serveWebFile(std::string_view name);

}  // namespace qm
