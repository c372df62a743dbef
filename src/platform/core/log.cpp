/*
 * Hands each log line to one replaceable sink under a mutex, so that lines from several threads
 * come one at a time.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace qm {
namespace {

void writeToStandardError(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

std::mutex sinkMutex;
LogSink currentSink = writeToStandardError;

}  // namespace

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void logLine(LogLevel level, std::string_view line) {
    const std::lock_guard lock(sinkMutex);
    // Runs under the lock, which is not recursive, so a sink must not log or call `setLogSink`
    // itself.
    currentSink(level, line);
}

}  // namespace qm
