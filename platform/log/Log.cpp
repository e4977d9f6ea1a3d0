/*
 * Sends each line either to the holder set for the calling thread or, under one mutex, to stderr
 * and the sinks. A Scope sets and restores that holder, and Release later passes its lines through
 * Write again.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/log/HeldLogLines.h"

namespace Platform {
namespace {

struct SinkEntry {
    int id;
    LogSink sink;
};

struct LogRouter {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
    LogLevel minimum = LogLevel::Debug;
};

// Built on the first call, so static initialisers in other files can already log.
LogRouter& Router() {
    static LogRouter router;
    return router;
}

// One per thread, so a Scope on a worker does not hold back the lines of other threads.
thread_local HeldLogLines* heldLines = nullptr;

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "log";
}

void Log::Write(LogLevel level, std::string_view line) {
    // Held lines skip the level check here and meet it on release, at the level set by then.
    // lines_ has no lock, so Release must not overlap with writes to the same holder.
    if (heldLines != nullptr) {
        heldLines->lines_.emplace_back(level, std::string(line));
        return;
    }
    LogRouter& router = Router();
    std::lock_guard lock(router.mutex);
    if (level < router.minimum) return;
    if (router.stderrEnabled) {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(ToString(level).size()),
                     ToString(level).data(), static_cast<int>(line.size()), line.data());
    }
    // Sinks run with the mutex held, and it is not recursive, so a sink must not call back into
    // Log.
    for (const SinkEntry& entry : router.sinks) entry.sink(level, line);
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(Router().mutex);
    Router().minimum = level;
}

LogLevel Log::MinimumLevel() {
    std::lock_guard lock(Router().mutex);
    return Router().minimum;
}

int Log::AddSink(LogSink sink) {
    std::lock_guard lock(Router().mutex);
    // Ids are not reused, so removing an old one cannot hit a newer sink.
    int id = Router().nextId++;
    Router().sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(Router().mutex);
    std::erase_if(Router().sinks, [id](const SinkEntry& entry) { return entry.id == id; });
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(Router().mutex);
    Router().stderrEnabled = enabled;
}

// Keeping the previous holder lets scopes nest; they must end in reverse order on the thread that
// opened them.
HeldLogLines::Scope::Scope(HeldLogLines& holder) : previous_(heldLines) {
    heldLines = &holder;
}

HeldLogLines::Scope::~Scope() {
    heldLines = previous_;
}

void HeldLogLines::Release() {
    // Moved out first, because under a Scope over this same holder Write appends to lines_ while
    // the loop runs.
    std::vector<std::pair<LogLevel, std::string>> lines = std::move(lines_);
    lines_.clear();
    for (const auto& [level, line] : lines) Log::Write(level, line);
}

}  // namespace Platform
