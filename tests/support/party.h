#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/scene/system.h"

namespace qm {

class Driver;

/// One of several players, each with a whole game in a process of its own.
///
/// The games run in lockstep: none gets more than a few frames ahead of another, so a busy machine slows all of them
/// alike. The network between them is real and keeps real time, which is why their pace has a limit too.
class Guest : public System {
public:
    static constexpr int MOST = 6;
    /// Game seconds to the real second. At this pace a second of the game still leaves room for many round trips.
    static constexpr double USUAL_PACE = 4;

    /// Runs the script once for each guest, the first in this process. Call it before any game or thread is started.
    /// Throws when a script throws or a process crashes, or when `hasFailed` says so at the end of a guest's script.
    static void party(int count, const std::function<void(Guest&)>& script,
                      const std::function<bool()>& hasFailed = {});

    /// From 0.
    int index() const { return own; }
    /// The slowest guest sets the pace of all.
    void setPace(double gameSecondsPerSecond) { pace = gameSecondsPerSecond; }

    /// Runs frames until every guest that is still there has called this as often.
    void meet(Driver& game);
    /// Meets, and returns what each guest said.
    std::vector<std::string> share(Driver& game, const std::string& text);
    /// Ends this process at once, as a crash would. Not for the first guest.
    [[noreturn]] void die();

private:
    struct Table;

    Guest(Table& table, int own, std::vector<pid_t>& children) : table(table), own(own), children(children) {}

    void endFrame() override;
    void reapChildren(int options);

    Table& table;
    int own;
    std::vector<pid_t>& children;  // only the first guest has any
    double pace = USUAL_PACE;
    std::chrono::steady_clock::time_point lastFrame;
};

}  // namespace qm
