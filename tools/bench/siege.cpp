#include "bench/siege.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "bench/siege_attacks.h"
#include "bench/siege_crowd.h"
#include "platform/realtime/wire/endpoint.h"
#include "support/server_process.h"

namespace qm {
namespace {

using namespace std::chrono_literals;

constexpr double MEBIBYTE = 1 << 20;
constexpr auto SAMPLE_PERIOD = 20ms;
constexpr int MOST_PLAYERS = 1200;
constexpr double RECOVERY_LIMIT = 45;
constexpr double PROBE_PATIENCE = 2;
constexpr int PROBES = 8;

/// A server built with the address sanitizer keeps freed memory aside for a while to catch late uses, 256 MiB of it by
/// default, and the stack of each allocation; its resident memory would be mostly the sanitizer's own. A small
/// quarantine still catches the late uses of a siege, and leaves the peak to measure what the server holds. Options
/// already in the environment come after these, and so win. Only the server starts after this.
void keepTheSanitizersQuarantineSmall() {
    const char* given = std::getenv("ASAN_OPTIONS");
    std::string options = "quarantine_size_mb=16:thread_local_quarantine_size_kb=256:malloc_context_size=10";
    if (given && *given) options += std::string(":") + given;
    setenv("ASAN_OPTIONS", options.c_str(), 1);
}

/// Follows the server's resident memory, for the whole siege and for the attack under way.
class MemoryWatch {
public:
    explicit MemoryWatch(const ServerProcess& server)
        : thread([this, &server](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  const double now = static_cast<double>(server.residentBytes()) / MEBIBYTE;
                  current = now;
                  for (std::atomic<double>* most : {&peak, &phasePeak}) {
                      for (double seen = *most; now > seen && !most->compare_exchange_weak(seen, now);) {
                      }
                  }
                  std::this_thread::sleep_for(SAMPLE_PERIOD);
              }
          }) {}

    std::atomic<double> current = 0;
    std::atomic<double> peak = 0;
    std::atomic<double> phasePeak = 0;

private:
    std::jthread thread;
};

double percentile99(std::vector<double> values) {
    if (values.empty()) return NAN;
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

/// The honest players' figures for what began within a stretch of time.
struct Figures {
    Figures(const HonestRecord& record, double from, double until) {
        const auto within = [&](double at) { return at >= from && at < until; };
        std::vector<double> joinTimes;
        std::vector<double> signInTimes;
        for (const HonestRecord::Sample& join : record.joins) {
            if (!within(join.at)) continue;
            joinTimes.push_back(join.milliseconds);
            joinsFailed += join.failed;
        }
        for (const HonestRecord::Sample& signIn : record.signIns) {
            if (!within(signIn.at)) continue;
            signInTimes.push_back(signIn.milliseconds);
            ownerRefused += signIn.failed;
        }
        joinP99 = percentile99(joinTimes);
        joins = joinTimes.size();
        signInP99 = percentile99(signInTimes);
        intruders = std::ranges::count_if(record.intrusions, within);
        savesFailed = std::ranges::count_if(record.failedSaves, within);
    }

    double joinP99 = 0;
    std::size_t joins = 0;
    long joinsFailed = 0;
    double signInP99 = 0;
    long ownerRefused = 0;
    long intruders = 0;
    long savesFailed = 0;
};

/// Seconds until a few newcomers at once are welcomed by the rooms half again; an attack may keep them away after it
/// has stopped.
double waitForRecovery(std::uint16_t port) {
    const double start = wire::steadySeconds();
    for (int round = 0; wire::steadySeconds() < start + RECOVERY_LIMIT; ++round) {
        // Each from an address of its own, as newcomers are.
        std::vector<std::unique_ptr<wire::Endpoint>> probes;
        for (int count = 0; count < PROBES; ++count) {
            probes.push_back(wire::Endpoint::open(1, fmt::format("127.3.{}.{}", round % 250, count + 1)));
            if (!probes.back()) throw std::runtime_error("no socket for a probe");
            probes.back()->connect({"127.0.0.1", port});
        }
        int welcomed = 0;
        for (const double end = wire::steadySeconds() + PROBE_PATIENCE; wire::steadySeconds() < end;) {
            for (const std::unique_ptr<wire::Endpoint>& probe : probes) {
                for (const wire::Endpoint::Event& event : probe->exchange()) {
                    if (event.kind == wire::Endpoint::Event::Kind::Connected) {
                        probe->send(event.peer, wire::encode(wire::Hello{wire::PROTOCOL, "siege"}).value());
                    }
                    const auto message = wire::decodeServerMessage(event.bytes);
                    welcomed += message && std::holds_alternative<wire::Welcome>(*message);
                }
            }
            if (welcomed == PROBES) return wire::steadySeconds() - start;
            std::this_thread::sleep_for(1ms);
        }
    }
    return wire::steadySeconds() - start;
}

std::map<std::string, std::string> pairsOf(const std::string& line) {
    std::map<std::string, std::string> pairs;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        if (const std::size_t equals = word.find('='); equals != std::string::npos) {
            pairs[word.substr(0, equals)] = word.substr(equals + 1);
        }
    }
    return pairs;
}

}  // namespace

std::string benchSiege(const SiegeOptions& options) {
    std::vector<SiegeAttack> attacks = siegeAttacks();
    if (attacks.size() >= HonestCrowd::MOST_STRETCHES) throw std::logic_error("more attacks than stretches of time");
    if (!options.only.empty()) {
        const std::string wanted = "," + options.only + ",";
        std::erase_if(attacks, [&](const SiegeAttack& attack) {
            return wanted.find(fmt::format(",{},", attack.name)) == std::string::npos;
        });
        if (attacks.empty()) throw std::runtime_error("no such attack: " + options.only);
    }
    if (options.players < 6 || options.players > MOST_PLAYERS) {
        throw std::runtime_error(fmt::format("from 6 to {} players", MOST_PLAYERS));
    }
    if (!(options.seconds >= static_cast<double>(attacks.size()))) {
        throw std::runtime_error(fmt::format("at least a second for each of the {} attacks", attacks.size()));
    }
    keepTheSanitizersQuarantineSmall();
    // Hashing as shipped: the attacks on passwords, and the memory that they cost, are part of what it measures.
    const ServerProcess server(SHIPPED_PASSWORDS, options.server);
    MemoryWatch memory(server);
    HonestCrowd crowd(server.port(), options.players);
    const SiegeTarget target{server.port(), crowd.owners(), crowd.decoy(), [&] { return memory.current.load(); },
                             options.memoryCapMegabytes};

    crowd.start();
    const double start = wire::steadySeconds();
    const double share = options.seconds / static_cast<double>(attacks.size());
    struct Phase {
        std::string seen;
        double from = 0;
        double until = 0;
        double peak = 0;
        double cores = 0;
    };
    std::vector<Phase> phases;
    int run = 0;
    for (const SiegeAttack& attack : attacks) {
        memory.phasePeak = memory.current.load();
        Phase& phase = phases.emplace_back(Phase{.from = wire::steadySeconds()});
        crowd.beginStretch(static_cast<int>(phases.size()));
        const double processorBefore = server.processorSeconds();
        try {
            phase.seen = attack.run(target, share);
            ++run;
        } catch (const std::exception& problem) {
            phase.seen = fmt::format("failed=\"{}\"", problem.what());
        }
        phase.seen += fmt::format(" recovered_after_s={:.1f}", waitForRecovery(server.port()));
        phase.until = wire::steadySeconds();
        phase.peak = memory.phasePeak;
        phase.cores = (server.processorSeconds() - processorBefore) / (phase.until - phase.from);
    }
    crowd.stop();

    // Only now have the last joins and sign-ins of each attack ended.
    const HonestRecord record = crowd.record();
    const std::vector<long> lost = crowd.streamLost();
    double signInGap = 0;
    for (std::size_t index = 0; index < phases.size(); ++index) {
        const Phase& phase = phases[index];
        const Figures figures(record, phase.from, phase.until);
        if (const auto pairs = pairsOf(phase.seen); pairs.contains("registered_ms") && pairs.contains("unknown_ms")) {
            signInGap = std::stod(pairs.at("registered_ms")) - std::stod(pairs.at("unknown_ms"));
        }
        fmt::print(
            "attack={} {} | joins={} join_p99_ms={:.0f} joins_failed={} stream_lost={} intruders={} "
            "signin_p99_ms={:.0f} owner_refused={} saves_failed={} peak_rss_mb={:.0f} server_cores={:.2f}\n",
            attacks[index].name, phase.seen, figures.joins, figures.joinP99, figures.joinsFailed, lost.at(index + 1),
            figures.intruders, figures.signInP99, figures.ownerRefused, figures.savesFailed, phase.peak, phase.cores);
    }
    const Figures whole(record, start, wire::steadySeconds());
    return fmt::format(
        "join_p99_ms={:.0f} stream_lost={} signin_p99_ms={:.0f} owner_refused={} peak_rss_mb={:.0f} attacks={} "
        "joins_failed={} intruders={} saves_failed={} signin_gap_ms={:.0f}",
        whole.joinP99, std::accumulate(lost.begin(), lost.end(), 0L), whole.signInP99, whole.ownerRefused,
        memory.peak.load(), run, whole.joinsFailed, whole.intruders, whole.savesFailed, signInGap);
}

}  // namespace qm
