#pragma once
// A program started by a test as a child process with its standard output piped back (the
// devserver, say), stopped with SIGTERM when the object dies.

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace TestSupport {

class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // The next line of its output without the line break; empty at the end.
    std::string ReadLine();
    // The port of a "listening on 127.0.0.1:PORT" first line; 0 when it did not start.
    int ListeningPort();
    // Stops it (SIGTERM) and gives its wait status; -1 when it was not running.
    int Stop();

private:
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
};

}  // namespace TestSupport
