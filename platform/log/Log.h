#pragma once
// Process-wide logging, the stand-in for the engine's console log.
// Writers format their own lines and begin them with their name in square brackets
// ("[ConfigsManager] ..."); LogTag builds that prefix. Lines go to the installed sinks
// (stderr by default); tests install a LogCapture to read them back. Sinks are called
// under a lock, so worker threads may log too.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

std::string_view ToString(LogLevel level);

using LogSink = std::function<void(LogLevel, std::string_view)>;

class Log {
public:
    static void Write(LogLevel level, std::string_view line);

    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    template <class... Args>
    static void Format(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
        Write(level, fmt::format(format, std::forward<Args>(args)...));
    }

    // Lines below this level are dropped before they reach any sink.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    // Returns an id for RemoveSink. The default stderr sink stays unless disabled.
    static int AddSink(LogSink sink);
    static void RemoveSink(int id);
    static void SetStderrEnabled(bool enabled);
};

// "[Name] " — the prefix every log line of a writer starts with.
inline std::string LogTag(std::string_view writer) {
    return fmt::format("[{}] ", writer);
}

}  // namespace Platform
