#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "platform/cloud/wire/json.h"

namespace qm {

/// A JSON object in a file that the operator edits while the server runs. A broken one keeps the last good values.
class WatchedJson {
public:
    /// Writes `initial` when there is no such file.
    WatchedJson(std::filesystem::path file, std::string_view initial);

    std::shared_ptr<const Json> current();

private:
    std::filesystem::path file;
    std::mutex mutex;
    std::string seenText;
    std::shared_ptr<const Json> values;
};

/// "settings.json"; docs/server.md explains each.
struct Settings {
    std::string publicUrl;
    std::string mailFrom;
    std::string smtpUrl;
    std::string smtpUser;
    std::string smtpPassword;
    std::int64_t sessionSeconds = 0;
    std::int64_t resetLinkSeconds = 0;
    std::int64_t clockShiftSeconds = 0;
};

/// What the operator has set in the data folder, as it is right now.
class OperatorFiles {
public:
    explicit OperatorFiles(const std::filesystem::path& folder);

    Settings settings();
    /// In the form of the reply: `{NAME: {"name": NAME, "value": TEXT}}`.
    Json properties();

    /// The server's clock, since 1970.
    std::int64_t nowMilliseconds();
    std::int64_t now() { return nowMilliseconds() / 1000; }

private:
    WatchedJson settingsFile;
    WatchedJson propertiesFile;
};

}  // namespace qm
