#include "server/accounts/reset_page.h"

#include "platform/cloud/wire/secrets.h"
#include "server/accounts/identities.h"

namespace qm {
namespace {

constexpr char HEAD[] = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>Quillmoss: a new password</title>
<style>
body { font: 18px sans-serif; color: #3b2a20; background: #fff4dc; max-width: 24em; margin: 4em auto; padding: 1em }
input, button { font: inherit; display: block; box-sizing: border-box; width: 100%; margin: .4em 0 1em; padding: .5em }
</style>
<h1>Quillmoss</h1>
)";

constexpr char FORM[] = R"(<p>{}</p>
<form method="post" action="reset"><input type="hidden" name="token" value="{}">
<label>New password <input type="password" name="password" minlength="6" autocomplete="new-password" required></label>
<button>Set the password</button></form>
)";

WebReply page(int status, const std::string& content) {
    return {status, HEAD + content, "text/html; charset=utf-8"};
}

std::string field(const WebRequest& request, const std::string& name) {
    const auto found = request.fields.find(name);
    return found == request.fields.end() ? "" : found->second;
}

}  // namespace

WebReply serveResetPage(const WebRequest& request, Identities& identities) {
    WebReply spent = page(404, "<p>This link has been used or has expired. Ask for a new one in the game.</p>");
    const std::string token = field(request, "token");
    if (!isToken(token) || !identities.isResetToken(token)) return spent;
    if (!request.isPost) return page(200, fmt::format(FORM, "Choose a new password for your account.", token));

    const std::string password = field(request, "password");
    if (!Identities::isAcceptablePassword(password)) {
        return page(400, fmt::format(FORM, "Use at least 6 characters, without spaces or accented letters.", token));
    }
    if (!identities.finishPasswordReset(token, password)) return spent;
    return page(200, "<p>Your password has been changed. Sign in with it in the game.</p>");
}

}  // namespace qm
