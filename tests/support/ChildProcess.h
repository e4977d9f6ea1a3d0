#pragma once
// A program started by a test as a child process with its standard output piped back (the
// devserver, say), stopped with SIGTERM when the object dies. A program named without a
// folder is looked up on PATH.

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace TestSupport {

struct ChildOptions {
    // The whole environment ("NAME=value" each); the test's own when empty.
    std::optional<std::vector<std::string>> environment;
    // When set, standard output and error go to the end of this file instead of the pipe.
    std::optional<std::filesystem::path> outputFile;
};

class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const ChildOptions& options = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // The next line of its output without the line break; empty at the end.
    std::string ReadLine();
    // The port of a "listening on 127.0.0.1:PORT" first line; 0 when it did not start.
    int ListeningPort();
    // Waits up to timeout for it to end by itself; its wait status, or empty while it runs.
    std::optional<int> Wait(std::chrono::milliseconds timeout);
    // Stops it (SIGTERM, then SIGKILL after 20 s) and gives its wait status; -1 when it was
    // not running.
    int Stop();

private:
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
};

}  // namespace TestSupport
