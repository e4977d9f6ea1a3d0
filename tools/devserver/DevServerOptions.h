#pragma once
// The command line of the development backend.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace DevServer {

struct DevServerOptions {
    bool help = false;
    // 0 picks a free port.
    int port = 0;
    // Where the services keep their data; created when missing.
    std::filesystem::path dataDir;
    // Where the deployment settings (the services' keys) are read.
    std::filesystem::path contentDir;
    // The time service answers this time instead of the clock, for repeatable runs.
    std::optional<std::int64_t> fixedTime;
};

struct DevServerOptionsResult {
    DevServerOptions options;
    std::string error;  // empty when the command line was good

    bool Ok() const { return error.empty(); }
};

// args excludes the program name; values follow their option as the next word or after "=".
DevServerOptionsResult ParseDevServerOptions(std::span<const std::string_view> args,
                                             std::filesystem::path defaultContentDir);

std::string DevServerUsage();

}  // namespace DevServer
