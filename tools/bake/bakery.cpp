/*
 * Decides which bake jobs are out of date, runs those on several threads and remembers the results
 * in a ledger file inside the output folder. add compares a job's fingerprint with the ledger and
 * queues it only on a difference; run works through the queue and updates the ledger. This can be
 * repeated, so that later jobs can take earlier results as inputs. finish belongs after the last
 * add, because it forgets each ledger entry whose job was not named in this session and deletes
 * files that no entry claims.
 */
#include "bake/bakery.h"

#include <algorithm>
#include <atomic>
#include <iomanip>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr const char* LEDGER_FILE = ".ledger";

// Multiplying before adding makes the order count: a then b gives f*p*p + a*p + b, which differs
// when a and b swap. Overflow simply wraps, as the type is unsigned.
std::size_t mix(std::size_t fingerprint, std::size_t more) {
    return fingerprint * 0x100000001b3 + more;
}

std::size_t hashText(std::string_view text) {
    return std::hash<std::string_view>()(text);
}

}  // namespace

void Bakery::Output::write(const std::string& relative, std::string_view bytes) {
    if (!writeFile(folder / relative, bytes)) throw std::runtime_error(relative + ": cannot be written");
    // Listed only after the write succeeded; finish keeps exactly the files that are listed.
    files.push_back(relative);
    if (relative.ends_with(".yaml")) writeTwin(relative, std::string(bytes));
}

void Bakery::Output::writeTwin(const std::string& relative, const std::string& text) {
    std::string twin;
    try {
        twin = Node::twin(text, relative);
    } catch (const DataError&) {
        // Without a twin, the game reads the YAML, and names the mistake where it is read.
        return;
    }
    // Goes through write so that the twin enters the job's list as well; otherwise finish would
    // delete it.
    write(Node::twinOf(relative).string(), twin);
}

Bakery::Bakery(fs::path project, fs::path out) : project(std::move(project)), out(std::move(out)) {
    // Must precede the first add, which looks its job up in the ledger.
    loadLedger();
}

void Bakery::add(std::string name, const std::vector<fs::path>& inputs, Work work, std::string_view extra) {
    // Fresh jobs are noted too, or finish would drop their entries and delete their files. The
    // copy is taken before the next line moves the name away.
    jobNames.push_back(name);
    Job job{std::move(name), hashText(extra), std::move(work)};
    for (const fs::path& input : inputs) job.fingerprint = mix(job.fingerprint, fingerprintOf(input));
    if (!isFresh(job)) queue.push_back(std::move(job));
}

void Bakery::copy(const std::string& folder, std::string_view extension) {
    for (const fs::path& file : listFiles(source(folder), extension)) {
        const std::string relative = folder / file.lexically_relative(source(folder));
        const std::vector<fs::path> inputs{file, twinCode()};
        // Captures copies, since the job runs in run, long after this loop has ended. If the file
        // cannot be read, value() throws and run reports the job as failed.
        add(relative, inputs, [=](Output& output) { output.write(relative, readFile(file).value()); });
    }
}

bool Bakery::run() {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> succeeded = true;
    std::mutex ledgerMutex;
    // Forgets the old results before any worker starts, so a job that fails has no entry and is
    // queued again next time.
    for (const Job& job : queue) ledger.erase(job.name);

    const auto work = [&] {
        // The atomic counter hands each index to exactly one worker, and a worker stops at the
        // first index past the end.
        for (std::size_t index = next++; index < queue.size(); index = next++) {
            const Job& job = queue[index];
            Output output;
            output.folder = out;
            try {
                job.work(output);
                // Taken after the work itself, so that jobs run side by side and only the ledger
                // update waits its turn.
                const std::lock_guard lock(ledgerMutex);
                ledger[job.name] = {job.fingerprint, std::move(output.files)};
            } catch (const std::exception& problem) {
                logError("{}", problem.what());
                succeeded = false;
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown, so at least one worker is
    // ensured.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a jthread joins it. This has to happen before the queue is cleared, because the
    // workers still read from it.
    workers.clear();

    queue.clear();
    // The jobs may have rewritten files that later jobs take as inputs, so cached fingerprints no
    // longer hold.
    fingerprints.clear();
    // saveLedger comes first so that the successful jobs are kept even when another one failed.
    return saveLedger() && succeeded;
}

bool Bakery::finish() {
    std::erase_if(ledger, [&](const auto& entry) { return std::ranges::count(jobNames, entry.first) == 0; });

    // The ledger claims its own file, or the loop below would delete it.
    std::map<fs::path, std::string> makers{{LEDGER_FILE, ""}};
    bool unique = true;
    for (const auto& [name, result] : ledger) {
        for (const std::string& file : result.files) {
            const auto [maker, isFirst] = makers.emplace(file, name);
            if (!isFirst) logError("{} is made by both {} and {}", file, maker->second, name);
            unique &= isFirst;
        }
    }
    for (const fs::path& file : listFiles(out)) {
        if (!makers.contains(file.lexically_relative(out))) fs::remove(file);
    }
    // After a clash, nobody knows whose version of the file is there.
    if (!unique) ledger.clear();
    return saveLedger() && unique;
}

std::size_t Bakery::fingerprintOf(const fs::path& input) {
    // Starts from the file name without its folder: renaming a file changes the fingerprint,
    // moving the whole project does not. The iterator stays valid while the recursion below adds
    // entries, as a std::map never moves its elements.
    const auto [known, isNew] = fingerprints.emplace(input, hashText(input.filename().native()));
    if (!isNew) return known->second;
    if (fs::is_directory(input)) {
        for (const fs::path& file : listFiles(input)) known->second = mix(known->second, fingerprintOf(file));
    } else {
        // A missing input counts as an empty one here; it is left to the job to complain.
        known->second = mix(known->second, hashText(readFile(input).value_or("")));
    }
    return known->second;
}

// Checks that the outputs exist but not what is in them, so an edited output is not baked again.
bool Bakery::isFresh(const Job& job) const {
    const auto result = ledger.find(job.name);
    return result != ledger.end() && result->second.fingerprint == job.fingerprint &&
           std::ranges::all_of(result->second.files, [&](const std::string& file) { return fs::exists(out / file); });
}

void Bakery::loadLedger() {
    // Without a ledger the text is empty, no job is fresh, and everything is baked.
    std::istringstream lines(readFile(out / LEDGER_FILE).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name;
        Result result;
        // A line holds the quoted name, the fingerprint and the quoted files, such as "a.yaml" 42
        // "a.yaml". The quotes keep names with spaces in one piece.
        words >> std::quoted(name) >> result.fingerprint;
        for (std::string file; words >> std::quoted(file);) result.files.push_back(file);
        ledger[name] = std::move(result);
    }
}

bool Bakery::saveLedger() const {
    std::ostringstream text;
    for (const auto& [name, result] : ledger) {
        text << std::quoted(name) << ' ' << result.fingerprint;
        for (const std::string& file : result.files) text << ' ' << std::quoted(file);
        text << '\n';
    }
    if (writeFile(out / LEDGER_FILE, text.str())) return true;
    logError("{}: cannot be written", (out / LEDGER_FILE).string());
    return false;
}

}  // namespace qm
