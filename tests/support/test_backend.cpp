/*
 * Steers a running server through its data folder: properties, files and the clock shift are
 * written there, and mail is read back from the outbox.
 */
#include "support/test_backend.h"

#include <nlohmann/json.hpp>

#include "platform/core/files.h"

namespace qm {
namespace {

// Throws, since a test that went on after a failed write would run against the server's old state.
void mustWrite(const std::filesystem::path& file, std::string_view bytes) {
    if (!writeFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

NetworkOptions TestBackend::network() const {
    NetworkOptions options = freeRunningNetwork();
    options.lockstep = true;
    return options;
}

NetworkOptions TestBackend::freeRunningNetwork() const {
    return {.server = address(), .caFile = dataFolder() / "certificate.pem", .offline = false};
}

void TestBackend::setProperties(const std::map<std::string, std::string>& properties) const {
    mustWrite(dataFolder() / "properties.json", nlohmann::json(properties).dump());
}

void TestBackend::putFile(const std::string& name, std::string_view bytes) const {
    mustWrite(dataFolder() / "files" / name, bytes);
}

void TestBackend::shiftClock(int seconds) const {
    // Doubled braces print as single ones, so 90 gives `{"clockShiftSeconds": 90}`. The file is
    // replaced, so a second shift does not add to the first.
    mustWrite(dataFolder() / "settings.json", fmt::format(R"({{"clockShiftSeconds": {}}})", seconds));
}

std::string TestBackend::lastResetLink() const {
    const std::vector<std::filesystem::path> mails = listFiles(dataFolder() / "outbox", ".eml");
    if (mails.empty()) throw std::runtime_error("the outbox is empty");
    const std::string mail = readFile(mails.back()).value();
    const std::size_t start = mail.find("https://");
    return mail.substr(start, mail.find('\r', start) - start);
}

}  // namespace qm
