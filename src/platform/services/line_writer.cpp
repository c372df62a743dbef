/*
 * Passes lines from callers to a worker thread through a bounded queue. One condition variable
 * serves both directions: it wakes the worker for new lines or closing, and flush() when a line is
 * done.
 */
#include "platform/services/line_writer.h"

#include <fstream>
#include <utility>

#include "platform/core/log.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t MAX_WAITING = 10000;

}  // namespace

// The worker is the last member declared, so the thread starts after everything that it uses
// exists.
LineWriter::LineWriter(fs::path file, std::uintmax_t maxBytes)
    : file(std::move(file)), maxBytes(maxBytes), worker([this] { run(); }) {}

LineWriter::~LineWriter() {
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    worker.join();
}

void LineWriter::append(std::string line) {
    line += '\n';
    const std::lock_guard lock(mutex);
    // A line longer than the cap would not fit even in a new file.
    if (waiting.size() >= MAX_WAITING || line.size() > maxBytes) return;
    waiting.push_back(std::move(line));
    changed.notify_all();
}

void LineWriter::flush() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return waiting.empty(); });
}

void LineWriter::run() {
    bool warned = false;
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return closing || !waiting.empty(); });
        // Empty here means closing, so the worker ends only with the queue drained.
        if (waiting.empty()) return;

        // The emptied slot stays queued during the write, which keeps flush() waiting until the
        // line is done.
        const std::string line = std::move(waiting.front());
        lock.unlock();
        if (!write(line) && !std::exchange(warned, true)) logWarning("{} cannot be written.", file.string());
        lock.lock();
        waiting.pop_front();
        changed.notify_all();
    }
}

bool LineWriter::write(const std::string& line) const {
    std::error_code error;
    std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        size = 0;
        fs::create_directories(file.parent_path(), error);
    } else if (size + line.size() > maxBytes) {
        size = 0;
        fs::rename(file, file.string() + ".old", error);
    }
    if (error) return false;

    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) return false;
    out << line;
    out.close();
    if (!out) fs::resize_file(file, size, error);  // half a line would spoil the next one too
    return out.good();
}

}  // namespace qm
