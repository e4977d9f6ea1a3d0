#pragma once
// Collects log lines while alive; tests use it to check what was written.

#include <mutex>
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace Platform {

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogCapture {
public:
    // Quiet by default so expected errors do not clutter test output.
    explicit LogCapture(bool silenceStderr = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    int sinkId_ = 0;
    bool silenced_ = false;
};

}  // namespace Platform
