#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// Runs the jobs that turn sources into baked assets: side by side, and only those whose inputs have changed.
class Bakery {
public:
    /// Where a job puts what it makes.
    class Output {
    public:
        /// `relative` is the path that the game will ask `assetPath` for. A YAML file gets its baked twin beside it.
        void write(const std::string& relative, std::string_view bytes);

    private:
        void writeTwin(const std::string& relative, const std::string& text);

        friend Bakery;
        std::filesystem::path folder;
        std::vector<std::string> files;
    };

    /// Runs on a worker thread, and throws to report a mistake in its sources.
    using Work = std::function<void(Output&)>;

    Bakery(std::filesystem::path project, std::filesystem::path out);

    /// A path below the project's assets/ folder.
    std::filesystem::path source(const std::filesystem::path& relative) const { return project / "assets" / relative; }
    /// A path below tools/bake/. A job lists the code that runs it among its inputs, so that new code bakes anew.
    std::filesystem::path code(const std::filesystem::path& relative) const {
        return project / "tools/bake" / relative;
    }

    /// The code that writes the twins of baked YAML files: a job that writes YAML lists it among its inputs.
    std::filesystem::path twinCode() const { return project / "src/platform/core/node.cpp"; }

    /// Queues a job under a unique name. `inputs` are the files and whole folders that its result depends on, and
    /// `extra` is any other text that it does.
    void add(std::string name, const std::vector<std::filesystem::path>& inputs, Work work,
             std::string_view extra = "");
    /// Queues copies of the files with an extension below a source folder, to the same place among the baked assets.
    void copy(const std::string& folder, std::string_view extension);

    /// Runs the queued jobs, so that later ones can read what they made. Logs each failure; true when there was none.
    bool run();
    /// Deletes the baked files that no job makes any more; fails when two jobs make the same file.
    bool finish();

private:
    struct Job {
        std::string name;
        std::size_t fingerprint = 0;
        Work work;
    };
    struct Result {
        std::size_t fingerprint = 0;
        std::vector<std::string> files;
    };

    std::size_t fingerprintOf(const std::filesystem::path& input);
    bool isFresh(const Job& job) const;
    void loadLedger();
    bool saveLedger() const;

    std::filesystem::path project;
    std::filesystem::path out;
    std::vector<Job> queue;
    std::vector<std::string> jobNames;
    std::map<std::string, Result> ledger;
    std::map<std::filesystem::path, std::size_t> fingerprints;
};

}  // namespace qm
