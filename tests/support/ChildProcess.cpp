/*
 * Starts a program with posix_spawnp, its output going to a pipe or to a file, and follows it
 * through pid_. That field is positive only while there is a child still to be reaped; Wait and
 * Stop set it back to -1 once they have its status. The destructor goes through Stop, which itself
 * relies on Wait for the grace period after SIGTERM.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

extern char** environ;

namespace TestSupport {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const ChildOptions& options) {
    int pipeEnds[2] = {-1, -1};
    if (!options.outputFile && ::pipe(pipeEnds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (options.outputFile) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, options.outputFile->c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        // File actions run in the order added, so standard output is already the file when
        // standard error is made a copy of it.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    if (options.environment) {
        for (const std::string& variable : *options.environment)
            envp.push_back(const_cast<char*>(variable.c_str()));
        envp.push_back(nullptr);
    }
    if (posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(),
                     options.environment ? envp.data() : environ) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, ReadLine would never see the end of the output.
    if (!options.outputFile) {
        ::close(pipeEnds[1]);
        output_ = ::fdopen(pipeEnds[0], "r");
    }
}

ChildProcess::~ChildProcess() {
    Stop();
    if (output_) std::fclose(output_);
}

std::string ChildProcess::ReadLine() {
    char line[512] = {};
    // A line over 511 characters arrives in pieces, over several calls.
    if (!output_ || !std::fgets(line, sizeof line, output_)) return {};
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

int ChildProcess::ListeningPort() {
    if (pid_ <= 0) return 0;
    int port = 0;
    const std::string line = ReadLine();
    return std::sscanf(line.c_str(), "listening on 127.0.0.1:%d", &port) == 1 ? port : 0;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
    if (pid_ <= 0) return std::nullopt;
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (true) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // The system may reuse a reaped pid, so a later Stop must not signal it.
            pid_ = -1;
            return status;
        }
        // Checked after the poll, so even a zero timeout looks once.
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

int ChildProcess::Stop() {
    if (pid_ <= 0) return -1;
    const pid_t pid = pid_;
    ::kill(pid, SIGTERM);
    // A program that hangs on its way out must not hang the test with it.
    if (std::optional<int> status = Wait(std::chrono::seconds(20))) return *status;
    ::kill(pid, SIGKILL);
    int status = -1;
    ::waitpid(pid, &status, 0);
    pid_ = -1;
    return status;
}

}  // namespace TestSupport
