/*
 * Runs the bench program as a child process and holds the figures it prints to limits. outputOf
 * gathers its standard output, figuresOf picks one line of it and turns the pairs into numbers,
 * and the test reads the summary line and then the line of one attack.
 */
#include <iostream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/files.h"

namespace qm {
namespace {

/// What a program wrote, once it has ended.
std::string outputOf(std::vector<std::string> words) {
    // execv wants a list of pointers that ends with a null. They point into `words`, which is a
    // copy of its own and lives until the end.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    // The parent must close its writing end, or read would never see the end of the output.
    close(output[1]);
    std::string text;
    char bytes[4096];
    for (ssize_t count = 0; (count = read(output[0], bytes, sizeof bytes)) > 0;) text.append(bytes, count);
    close(output[0]);
    int status = 0;
    // Waits only after reading everything: a child blocked on a full pipe would never end.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the bench failed:\n" + text);
    return text;
}

/// The `key=value` pairs of the line that begins so; the last line for an empty beginning.
std::map<std::string, double> figuresOf(const std::string& output, const std::string& beginning = {}) {
    std::istringstream lines(output);
    std::string chosen;
    for (std::string line; std::getline(lines, line);) {
        // Later matches replace earlier ones, so the last one wins.
        if (!line.empty() && line.starts_with(beginning)) chosen = line;
    }
    std::map<std::string, double> figures;
    std::istringstream words(chosen);
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) continue;
        try {
            figures.try_emplace(word.substr(0, equals), std::stod(word.substr(equals + 1)));
        } catch (const std::exception&) {
            // Comparisons with NAN are false, so a limit on such a figure fails the test.
            figures.try_emplace(word.substr(0, equals), NAN);  // such as a p99 of nothing
        }
    }
    return figures;
}

// A shorter run of `quillmoss-bench siege`: each attack for three seconds, against the server of this build.
TEST(Siege, HonestPlayersOutlastEveryAttack) {
    const std::string output =
        outputOf({programFolder() / "quillmoss-bench", "siege", "--seconds", "21", "--players", "30"});
    std::cout << output;
    std::map<std::string, double> whole = figuresOf(output);
    EXPECT_EQ(whole["attacks"], 7);
    EXPECT_LT(whole["join_p99_ms"], 500);
    EXPECT_EQ(whole["stream_lost"], 0);
    EXPECT_EQ(whole["owner_refused"], 0);
    EXPECT_LT(whole["peak_rss_mb"], 512);
    EXPECT_EQ(whole["intruders"], 0) << "a random join found a private room";
    EXPECT_EQ(whole["saves_failed"], 0);

    std::map<std::string, double> timing = figuresOf(output, "attack=refusal-timing");
    // With 100 ms for a registered address, an unknown one must take more than 50.
    EXPECT_GT(timing["unknown_ms"], timing["registered_ms"] / 2) << "a refusal tells which addresses are registered";
}

}  // namespace
}  // namespace qm
