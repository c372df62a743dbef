#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace qm {

/// Appends lines to a file on a thread of its own. A file that would outgrow its cap becomes "<name>.old", in place of
/// the one before. Lines that cannot be written are dropped: the caller never waits and never fails.
class LineWriter {
public:
    LineWriter(std::filesystem::path file, std::uintmax_t maxBytes);
    /// Writes what is still waiting.
    ~LineWriter();

    void append(std::string line);
    /// Waits until every line so far has been written or dropped.
    void flush();

private:
    void run();
    bool write(const std::string& line) const;

    const std::filesystem::path file;
    const std::uintmax_t maxBytes;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> waiting;  // the front one may be on its way to the file
    bool closing = false;
    std::thread worker;
};

}  // namespace qm
