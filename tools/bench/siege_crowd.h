#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qm {

/// What the honest players saw, each with the time at which it began.
struct HonestRecord {
    struct Sample {
        double at = 0;
        double milliseconds = 0;
        bool failed = false;
    };

    std::vector<Sample> joins;  ///< a join that failed counts as the whole wait
    std::vector<Sample> signIns;
    std::vector<double> intrusions;  ///< a stranger came into a private room
    std::vector<double> failedSaves;
};

/// The honest players of a siege: rooms of six that stream as the game does, newcomers who open a room (every other one
/// private) and call a friend in, and owners of accounts who sign in and save. A real crowd comes from many addresses,
/// so the players of rooms have a few to each address under 127.1.0.0 and 127.2.0.0; the owners use 127.0.0.1.
class HonestCrowd {
public:
    /// The siege's stretches of time: before the first attack, and one for each.
    static constexpr int MOST_STRETCHES = 16;

    /// Seats the rooms and registers the accounts; throws when the server does not let that happen in time.
    HonestCrowd(std::uint16_t port, int players);
    ~HonestCrowd();

    /// The newcomers and the owners begin; the rooms have streamed since they were seated.
    void start();
    /// Ends every activity, and waits for what is still on its way.
    void stop();

    HonestRecord record() const;
    /// From now on, what the rooms stream counts to this stretch.
    void beginStretch(int number) { stretch = std::clamp(number, 0, MOST_STRETCHES - 1); }
    /// Updates and calls that some player sent and another in its room never got, by the stretch in which they were
    /// sent. Known after `stop`.
    std::vector<long> streamLost() const;
    const std::vector<std::string>& owners() const { return ownerAddresses; }
    /// Registered, and never signed in to by its owner.
    const std::string& decoy() const { return decoyAddress; }

private:
    class Tables;
    class Newcomers;
    class Owner;

    void noteJoin(double since, double until, bool failed);
    void noteSignIn(double since, double until, bool refused);
    void noteIntruders(int count, double at);
    void noteFailedSave(double at);

    std::uint16_t port;
    std::unique_ptr<Tables> tables;
    std::vector<std::string> ownerAddresses;
    std::string decoyAddress;
    mutable std::mutex mutex;
    HonestRecord kept;
    std::atomic<bool> stopping = false;
    std::atomic<int> stretch = 0;
    std::vector<std::jthread> threads;
};

}  // namespace qm
