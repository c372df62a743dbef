#include "support/server_process.h"

#include <csignal>
#include <ctime>
#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/files.h"

namespace qm {
namespace {

/// Reads up to the line in which the server names its port.
std::uint16_t readPort(int output) {
    std::string line;
    for (char letter = 0; read(output, &letter, 1) == 1;) {
        line += letter;
        if (letter != '\n') continue;
        if (const std::size_t at = line.find("port="); at != std::string::npos) return std::stoi(line.substr(at + 5));
        line.clear();
    }
    throw std::runtime_error("the server did not start");
}

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> extraArguments, std::filesystem::path program)
    : extraArguments(std::move(extraArguments)),
      program(program.empty() ? programFolder() / "quillmoss-server" : std::move(program)) {
    restart();
}

std::string ServerProcess::address() const {
    return fmt::format("127.0.0.1:{}", listeningPort);
}

void ServerProcess::restart() {
    kill();
    std::vector<std::string> words = {program, "--data-dir", folder.path(), "--port", std::to_string(listeningPort)};
    words.insert(words.end(), extraArguments.begin(), extraArguments.end());
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (process = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves no server behind
        dup2(output[1], STDOUT_FILENO);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    close(output[1]);
    listeningPort = readPort(output[0]);
    close(output[0]);
}

void ServerProcess::kill() {
    if (process <= 0) return;
    ::kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    process = 0;
}

bool ServerProcess::running() {
    if (process > 0 && waitpid(process, nullptr, WNOHANG) != 0) process = 0;
    return process > 0;
}

double ServerProcess::processorSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) return 0;
    return used.tv_sec + used.tv_nsec * 1e-9;
}

std::size_t ServerProcess::residentBytes() const {
    std::size_t total = 0;
    std::size_t resident = 0;
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> total >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace qm
