/*
 * Forks a second process that a test can kill at any moment. The child reports through one shared
 * integer, which the parent polls before it strikes.
 */
#pragma once

#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qm {

/// Another process, which runs `work` until it is killed.
class OtherGame {
public:
    template <class Work>
    explicit OtherGame(Work work) {
        // Shared memory, because after the fork an ordinary member would be a separate copy and
        // the child's progress would never reach the parent.
        void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        signalled = new (shared) std::atomic<int>(0);
        process = fork();
        if (process < 0) throw std::runtime_error("cannot fork");
        if (process > 0) return;
        try {
            work(*signalled);
        } catch (const std::exception& problem) {
            fmt::print(stderr, "the other game: {}\n", problem.what());
        }
        *signalled = -1;
        // Leaves without running the destructors and exit handlers inherited from the parent, and
        // without returning into its tests.
        _exit(1);
    }
    ~OtherGame() {
        kill();
        munmap(signalled, sizeof(int));
    }

    /// Also returns when the other has given up, which makes its progress negative.
    void awaitProgress(int least = 1) const {
        while (progress() >= 0 && progress() < least) std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    int progress() const { return *signalled; }
    void kill() {
        if (process == 0) return;
        ::kill(process, SIGKILL);
        // Zeroing the id makes the destructor's second kill do nothing. Waiting means that the
        // child has released its files on return.
        waitpid(std::exchange(process, 0), nullptr, 0);
    }

private:
    std::atomic<int>* signalled;
    pid_t process;
};

}  // namespace qm
