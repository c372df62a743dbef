/*
 * Forks a process for each guest after the first and keeps them all in step through a table in
 * shared memory. Each guest counts its frames and meetings in its own seat and waits while a
 * present seat lags behind. A guest that leaves clears its `present` flag, which releases the
 * others. The first process collects the rest and turns their failures into an exception.
 */
#include "support/party.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/driver.h"

namespace qm {
namespace {

constexpr long MOST_FRAMES_AHEAD = 3;

}  // namespace

/// In memory that all the processes share.
struct Guest::Table {
    struct Seat {
        std::atomic<bool> present = false;
        std::atomic<long> frames = 0;
        std::atomic<int> meetings = 0;
        char said[4096] = {};
    };

    bool anyPresent(const std::function<bool(const Seat&)>& holds) const {
        return std::ranges::any_of(seats, [&](const Seat& seat) { return seat.present && holds(seat); });
    }

    Seat seats[MOST];
    int count = 0;
    std::atomic<bool> spoiled = false;  // a script could not go on
    std::atomic<bool> failed = false;
};

void Guest::party(int count, const std::function<void(Guest&)>& script, const std::function<bool()>& hasFailed) {
    // Mapped as shared before the fork, so that all processes see the same table and not copies of
    // it.
    Table& table =
        *new (mmap(nullptr, sizeof(Table), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Table{};
    table.count = count;
    // All seats are taken before the first fork, so nobody runs ahead of a guest whose process has
    // yet to start.
    for (int index = 0; index < count; ++index) table.seats[index].present = true;

    std::vector<pid_t> children;
    int own = 0;
    // Text still in the buffers would be copied into each child and printed again there.
    std::fflush(nullptr);
    for (int index = 1; index < count && own == 0; ++index) {
        children.push_back(fork());
        if (children.back() != 0) continue;
        // The kernel kills this child when its parent dies, so no guest is left over.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        own = index;
        children.clear();
    }

    Guest guest(table, own, children);
    try {
        script(guest);
    } catch (const std::exception& problem) {
        fmt::print(stderr, "guest {}: {}\n", own, problem.what());
        table.spoiled = true;
    }
    table.seats[own].present = false;
    if (own != 0) {
        if (hasFailed && hasFailed()) table.failed = true;
        std::fflush(nullptr);
        // Skips the destructors and exit handlers that the child inherited from the first process,
        // hence the flush before it.
        std::_Exit(0);
    }
    guest.reapChildren(0);
    if (table.spoiled || table.failed) throw std::runtime_error("a guest has failed");
}

void Guest::reapChildren(int options) {
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (children[index] <= 0 || waitpid(children[index], nullptr, options) <= 0) continue;
        children[index] = 0;
        // `children[0]` is guest 1. A guest that ends in order has cleared its flag itself, so a
        // flag that is still set means a crash.
        if (table.seats[index + 1].present.exchange(false)) table.spoiled = true;
    }
}

void Guest::endFrame() {
    const long frames = ++table.seats[own].frames;
    // At frame 10 this waits for a seat at frame 6, but not for one at 7.
    while (table.anyPresent([&](const Table::Seat& seat) { return seat.frames + MOST_FRAMES_AHEAD < frames; })) {
        // Without this, the seat of a crashed guest would stay present and hold up the others
        // forever.
        reapChildren(WNOHANG);
        std::this_thread::sleep_for(200us);
    }
    std::this_thread::sleep_until(lastFrame + Driver::Seconds(Driver::FRAME / pace));
    lastFrame = std::chrono::steady_clock::now();
}

void Guest::meet(Driver& game) {
    const int meetings = ++table.seats[own].meetings;
    while (table.anyPresent([&](const Table::Seat& seat) { return seat.meetings < meetings; })) game.frames();
    if (table.spoiled) throw std::runtime_error("another guest could not go on");
}

std::vector<std::string> Guest::share(Driver& game, const std::string& text) {
    char(&said)[4096] = table.seats[own].said;
    // Cuts the text to 4095 characters, which leaves room for the terminator.
    said[text.copy(said, sizeof said - 1)] = '\0';
    meet(game);
    std::vector<std::string> all;
    all.reserve(table.count);
    for (int index = 0; index < table.count; ++index) all.emplace_back(table.seats[index].said);
    // The second meeting keeps each guest from overwriting its text before all the others have
    // read it.
    meet(game);
    return all;
}

void Guest::die() {
    // Cleared beforehand, so that `reapChildren` does not take this death for a crash that spoils
    // the party.
    table.seats[own].present = false;
    std::fflush(nullptr);
    std::raise(SIGKILL);
    std::abort();
}

}  // namespace qm
