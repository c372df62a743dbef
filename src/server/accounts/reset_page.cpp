/*
 * Builds the password reset page as HTML and answers for the few files that it links to.
 * `serveResetPage` picks the language and looks the token up, then either shows the form or checks
 * what was posted and finishes the reset. The markup is nested from the inside out: a note goes
 * into a field, the fields into the form, the form into the page. Texts are escaped where they
 * enter the markup, and finished markup is passed on as it stands.
 */
#include "server/accounts/reset_page.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "platform/cloud/wire/secrets.h"
#include "platform/core/assets.h"
#include "server/accounts/identities.h"
#include "server/accounts/web_texts.h"

namespace qm {
namespace {

/// In the colours of the game's panels, fields and buttons, and in its font where that has the letters. No text ends on
/// a line of one word, or in Chinese of one character, which a phone's narrow card would otherwise often leave.
constexpr char STYLE[] = R"(@font-face { font-family: Rounded; src: url(rounded.ttf); font-weight: 700 }
* { box-sizing: border-box }
[hidden] { display: none !important }
html { min-height: 100%; background: #9fdcff linear-gradient(#3fb4f5, #9fdcff 40%, #d4f4ff) fixed }
body {
    margin: 0; padding: 4.5em 1em 2em; font: 700 18px/1.45 Rounded, sans-serif; color: #4a2b20;
    word-break: auto-phrase; text-wrap: pretty
}
main {
    max-width: 25em; margin: 0 auto; padding: 1em 1.5em 1.6em; text-align: center;
    background: #fff6dd; border: 6px solid #ffb845; border-radius: 2em;
    box-shadow: 0 0 0 3px #7a3f1c, 0 .45em 0 3px rgba(0, 0, 0, .22)
}
img { display: block; width: 7em; height: 7em; margin: -4.6em auto 0 }
h1 { font-size: 1.5em; line-height: 1.2; margin: .2em 0 .5em; color: #93306d }
p { margin: .5em 0 }
form { text-align: left }
label { display: block; margin-top: 1.1em }
input {
    display: block; width: 100%; margin-top: .3em; padding: .55em .8em; font: inherit; color: inherit;
    background: #fff; border: 3px solid #b9803f; border-radius: .8em
}
input:focus { outline: 3px solid #3fb4f5; outline-offset: 1px }
input[aria-invalid=true] { border-color: #c9363a; background: #fff0ee }
.note { margin: .35em .2em 0; font-size: .85em; color: #8a5a38 }
.problem { color: #c9363a }
button {
    display: block; width: 100%; margin-top: 1.7em; padding: .6em; font: inherit; font-size: 1.15em; color: #fff;
    text-shadow: 0 2px 0 #25601f; background: linear-gradient(#b4f06a, #72cf3c); border: 3px solid #25601f;
    border-radius: 1.1em; box-shadow: inset 0 -.3em 0 #45a22c, 0 .25em 0 rgba(0, 0, 0, .18); cursor: pointer
}
button:active { transform: translateY(.1em) }
@media (min-width: 40em) { body { padding-top: 4.2em } }
)";

/// A file of the reset page.
struct PageFile {
    std::string_view name;
    std::string_view contentType;
    const char* asset;  // or null for the style sheet
};

// The names are what follows `web/` in the links that `page` writes. The style sheet asks for
// `rounded.ttf` relative to its own address, so the font has to be served beside it.
constexpr PageFile PAGE_FILES[] = {
    {"reset.css", "text/css; charset=utf-8", nullptr},
    {"rounded.ttf", "font/ttf", "fonts/rounded.ttf"},
    {"dog.png", "image/png", "sprites/dog.png"},
};

/// What is wrong beside each field, if anything.
struct Problems {
    std::string password;
    std::string confirmation;
};

// Goes over the source once, so the ampersands that it adds are not escaped again. A single quote
// passes unchanged, so an attribute that takes the result must stand in double quotes.
std::string escaped(std::string_view text) {
    std::string safe;
    for (const char letter : text) {
        switch (letter) {
            case '&': safe += "&amp;"; break;
            case '<': safe += "&lt;"; break;
            case '>': safe += "&gt;"; break;
            case '"': safe += "&quot;"; break;
            default: safe += letter;
        }
    }
    return safe;
}

// Title and heading are escaped here, but `content` goes in as HTML, so callers escape the texts
// within it. The links are relative: from `/reset`, `web/dog.png` leads to `/web/dog.png`.
WebReply page(int status, const WebTexts::Language& language, const std::string& content) {
    return {status,
            fmt::format(R"(<!doctype html>
<html lang="{}"><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>{}</title>
<link rel="stylesheet" href="web/reset.css"><link rel="icon" href="web/dog.png">
<main><img src="web/dog.png" alt=""><h1>{}</h1>
{}</main>
)",
                        language.tag, escaped(language.text("web reset title")),
                        escaped(language.text("web reset heading")), content),
            "text/html; charset=utf-8"};
}

// A problem takes the place of the usual hint. With neither there is no element at all, as for the
// confirmation field until something is wrong with it.
std::string note(const char* id, const std::string& problem, const std::string& otherwise) {
    if (problem.empty() && otherwise.empty()) return "";
    return fmt::format(R"(<p class="note{}" id="{}">{}</p>)", problem.empty() ? "" : " problem", id,
                       escaped(problem.empty() ? otherwise : problem));
}

// `name` serves as the input's id, its name in the posted form and the stem of its note's id, so
// it must fit all three unescaped. The input gets no value, so after a problem both passwords are
// typed again.
std::string field(const char* name, const std::string& label, const std::string& problem, const std::string& hint) {
    return fmt::format(
        R"(<label for="{0}">{1}</label>
<input id="{0}" type="password" name="{0}" autocomplete="new-password" required aria-describedby="{0}-note"{2}>
{3}
)",
        name, escaped(label), problem.empty() ? "" : R"( aria-invalid="true")",
        note(fmt::format("{}-note", name).c_str(), problem, hint));
}

/// The account's address is there for password managers, which then store the new password under it.
WebReply form(int status, const WebTexts::Language& language, const std::string& token, const std::string& email,
              const Problems& problems) {
    // `novalidate` lets the browser send even empty fields, so that the problems come from
    // `problemsOf` in the page's language. The token is not escaped, so it must have passed
    // `isToken`; the folder is the table's own and not what the request named. Posting the folder
    // back keeps the answer in the same language.
    return page(status, language,
                fmt::format(R"(<p>{}</p>
<form method="post" action="reset" novalidate>
<input type="hidden" name="token" value="{}"><input type="hidden" name="language" value="{}">
<input type="email" name="username" value="{}" autocomplete="username" readonly hidden>
{}{}<button>{}</button>
</form>
)",
                            escaped(language.text("web reset intro")), token, language.folder, escaped(email),
                            field("password", language.text("web reset new password"), problems.password,
                                  language.text("password hint")),
                            field("confirmation", language.text("Confirm password"), problems.confirmation, ""),
                            escaped(language.text("web reset button"))));
}

// A missing field reads the same as an empty one. An empty language matches no folder, so the
// choice falls to the browser's languages.
std::string valueOf(const WebRequest& request, const std::string& name) {
    const auto found = request.fields.find(name);
    return found == request.fields.end() ? "" : found->second;
}

/// As the game counts them: in UTF-8, every byte but those that carry on a letter.
std::size_t lettersIn(std::string_view text) {
    // "é" is the bytes c3 a9: c3 & c0 is c0 and counts, a9 & c0 is 80 and does not, which makes
    // one letter.
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xc0) != 0x80; }));
}

/// The game's own rules, in the game's own words.
Problems problemsOf(const std::string& password, const std::string& confirmation, const WebTexts::Language& language) {
    // At most one problem is told at a time, and the confirmation is compared last. "abc"
    // confirmed as "abd" is only called too short; the mismatch shows once the password itself is
    // acceptable.
    if (lettersIn(password) < 6) return {language.text("password should be at least 6 characters long"), ""};
    if (!Identities::isAcceptablePassword(password)) return {language.text("password format invalid"), ""};
    if (confirmation != password) return {"", language.text("passwords do not match")};
    return {};
}

}  // namespace

WebReply serveResetPage(const WebRequest& request, Identities& identities, const WebTexts& texts) {
    const WebTexts::Language& language = texts.choose(valueOf(request, "language"), request.acceptLanguage);
    // One reply for a malformed token, one that finds no account and one that fails at the last
    // step, so the page does not tell them apart.
    WebReply spent = page(404, language, fmt::format("<p>{}</p>\n", escaped(language.text("web reset spent"))));
    const std::string token = valueOf(request, "token");
    const std::optional<std::string> email = isToken(token) ? identities.emailOfResetToken(token) : std::nullopt;
    if (!email) return spent;
    if (!request.isPost) return form(200, language, token, *email, {});

    const std::string password = valueOf(request, "password");
    // Returns before the token is used, so the form can be sent again with the same one.
    if (const Problems problems = problemsOf(password, valueOf(request, "confirmation"), language);
        !problems.password.empty() || !problems.confirmation.empty()) {
        return form(400, language, token, *email, problems);
    }
    // The lookup above and this call are separate steps, so a token that was good there can still
    // fail here, and the result must be checked before the page says that it is done.
    if (!identities.finishPasswordReset(token, password)) return spent;
    return page(200, language, fmt::format("<p>{}</p>\n", escaped(language.text("web reset done"))));
}

std::optional<WebReply> serveWebFile(std::string_view name) {
    // Read once: they are small, and asked for with every page.
    static const std::map<std::string_view, WebReply> files = [] {
        // The keys are views of the literals in `PAGE_FILES`, which live as long as the program.
        // Should reading throw, the map stays unmade and the next call tries again.
        std::map<std::string_view, WebReply> read;
        for (const PageFile& file : PAGE_FILES) {
            read[file.name] = {200, file.asset ? readAsset(assetPath(file.asset)) : STYLE,
                               std::string(file.contentType)};
        }
        return read;
    }();
    // The name is only looked up and never becomes part of a path, so nothing but the listed files
    // can be asked for.
    const auto found = files.find(name);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace qm
