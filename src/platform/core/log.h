#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace qm {

/// `Warning` is for trouble that comes from outside and is handled. `Error` is for faults of the game itself: any such
/// line fails a test.
enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Replaces the sink, which at first writes to standard error, and returns the previous one.
LogSink setLogSink(LogSink sink);
/// Safe to call from any thread.
void logLine(LogLevel level, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace qm
