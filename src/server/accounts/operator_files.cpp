/*
 * Keeps the operator's two JSON files in step with the running server by reading them again at
 * each request for their values. A changed text is parsed and replaces the shared values only if
 * it is an object. Settings are then filled up member by member from the defaults, while
 * properties are passed on as they stand. The clock also goes through the settings, so an edited
 * shift counts from the next time it is asked.
 */
#include "server/accounts/operator_files.h"

#include <nlohmann/json.hpp>

#include "platform/cloud/wire/secrets.h"
#include "platform/core/calendar.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace qm {
namespace {

// Only the content of a new file, and the values until a good one is read. Unlike the settings, a
// property that the operator removes is not filled in again.
constexpr std::string_view INITIAL_PROPERTIES = R"({
    "DAILY_BONUS_ENABLED": 1
}
)";

/// Also the value of whatever the operator leaves out.
constexpr std::string_view INITIAL_SETTINGS = R"({
    "publicUrl": "",
    "mailFrom": "quillmoss@localhost",
    "smtpUrl": "",
    "smtpUser": "",
    "smtpPassword": "",
    "sessionSeconds": 86400,
    "resetLinkSeconds": 3600,
    "clockShiftSeconds": 0
}
)";

}  // namespace

WatchedJson::WatchedJson(std::filesystem::path path, std::string_view initial)
    : file(std::move(path)), seenText(initial), values(std::make_shared<Json>(parseJson(initial))) {
    if (!exists(file) && !writePrivateFile(file, initial)) throw std::runtime_error("cannot write " + file.string());
    // Takes up a file that was there already. If that one is broken, the initial values stay in
    // force.
    current();
}

std::shared_ptr<const Json> WatchedJson::current() {
    // The text itself is compared, since two edits can share one modification time.
    const std::string text = readFile(file).value_or("");
    const std::lock_guard lock(mutex);
    if (text == seenText) return values;
    // Remembered before parsing, so that a broken text is logged once and not at every call.
    seenText = text;
    if (Json parsed = parseJson(text); parsed.is_object()) {
        // A new object is made rather than the old one changed, since callers may still be reading
        // the old one without the lock.
        values = std::make_shared<Json>(std::move(parsed));
    } else {
        logWarning("{} is not a JSON object; its last good values stay in force", file.string());
    }
    return values;
}

OperatorFiles::OperatorFiles(const std::filesystem::path& folder)
    : settingsFile(folder / "settings.json", INITIAL_SETTINGS),
      propertiesFile(folder / "properties.json", INITIAL_PROPERTIES) {}

Settings OperatorFiles::settings() {
    static const Json defaults = parseJson(INITIAL_SETTINGS);
    const std::shared_ptr<const Json> given = settingsFile.current();
    const auto text = [&](const char* name) {
        // A member of the wrong type counts as left out: "sessionSeconds": "60" is a text, so it
        // gives 86400, while 60 gives 60.
        return textOf(memberOf(memberOf(*given, name).is_string() ? *given : defaults, name));
    };
    const auto number = [&](const char* name) {
        return memberOf(memberOf(*given, name).is_number_integer() ? *given : defaults, name).get<std::int32_t>();
    };
    return {.publicUrl = text("publicUrl"),
            .mailFrom = text("mailFrom"),
            .smtpUrl = text("smtpUrl"),
            .smtpUser = text("smtpUser"),
            .smtpPassword = text("smtpPassword"),
            .sessionSeconds = number("sessionSeconds"),
            .resetLinkSeconds = number("resetLinkSeconds"),
            .clockShiftSeconds = number("clockShiftSeconds")};
}

Json OperatorFiles::properties() {
    Json reply = Json::object();
    // Held in a variable because the loop walks the object itself, which a later edit could
    // otherwise free.
    const std::shared_ptr<const Json> given = propertiesFile.current();
    for (const auto& [name, value] : given->items()) {
        // The game's switches are 1 and 0.
        reply[name] = {{"name", name}, {"value", value.is_boolean() ? (value == true ? "1" : "0") : textOf(value)}};
    }
    return reply;
}

std::int64_t OperatorFiles::nowMilliseconds() {
    return static_cast<std::int64_t>(calendar::unixSeconds() * 1000) + settings().clockShiftSeconds * 1000;
}

}  // namespace qm
