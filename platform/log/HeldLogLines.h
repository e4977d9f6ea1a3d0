#pragma once
// Lines held back: those a thread writes while a Scope over the holder stands on it are kept,
// in their order, and written by Release (from any thread). Work read ahead on a worker logs
// where the program would have logged had it done that work there and then.

#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace Platform {

class HeldLogLines {
public:
    class Scope {
    public:
        explicit Scope(HeldLogLines& holder);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        HeldLogLines* previous_;
    };

    // Writes the lines held so far and forgets them.
    void Release();

private:
    friend class Log;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace Platform
