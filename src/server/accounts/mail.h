#pragma once

#include <filesystem>
#include <string>

namespace qm {

struct Settings;

struct Mail {
    std::string to;
    std::string subject;
    std::string text;
};

/// By SMTP when the settings name a mail server, else as a file in `outbox`. Throws when it cannot.
void sendMail(const Mail& mail, const Settings& settings, const std::filesystem::path& outbox);

}  // namespace qm
