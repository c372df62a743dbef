#pragma once

#include <string>

#include "platform/core/log.h"

namespace qm {

/// Collects the log while it lives, for a test that expects errors or looks for a line. Without one, a logged error
/// fails the test.
class LogCapture {
public:
    LogCapture()
        : previous(setLogSink([this](LogLevel, std::string_view line) { lines.append(line).push_back('\n'); })) {}
    ~LogCapture() { setLogSink(std::move(previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& text() const { return lines; }

private:
    std::string lines;
    LogSink previous;
};

}  // namespace qm
