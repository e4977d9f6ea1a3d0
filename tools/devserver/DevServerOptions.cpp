#include "tools/devserver/DevServerOptions.h"

#include <charconv>

namespace DevServer {

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& value) {
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && last == text.data() + text.size();
}

}  // namespace

DevServerOptionsResult ParseDevServerOptions(std::span<const std::string_view> args,
                                             std::filesystem::path defaultContentDir) {
    DevServerOptionsResult result;
    DevServerOptions& options = result.options;
    options.contentDir = std::move(defaultContentDir);
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> value;
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (name != "--port" && name != "--data-dir" && name != "--content" &&
            name != "--fixed-time") {
            result.error = "unknown option '" + std::string(name) + "'";
            return result;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                result.error = std::string(name) + " needs a value";
                return result;
            }
            value = args[++i];
        }
        if (name == "--port") {
            if (!ParseNumber(*value, options.port) || options.port < 0 || options.port > 65535) {
                result.error = "--port takes a number from 0 to 65535";
                return result;
            }
        } else if (name == "--data-dir") {
            options.dataDir = std::filesystem::path(std::string(*value));
        } else if (name == "--content") {
            options.contentDir = std::filesystem::path(std::string(*value));
        } else {
            std::int64_t time = 0;
            if (!ParseNumber(*value, time) || time < 0) {
                result.error = "--fixed-time takes whole seconds since 1970";
                return result;
            }
            options.fixedTime = time;
        }
    }
    if (!options.help && options.dataDir.empty()) result.error = "--data-dir is required";
    return result;
}

std::string DevServerUsage() {
    return "Usage: devserver --data-dir DIR [--port N] [--content DIR] [--fixed-time SECONDS]\n"
           "Serves the game's backend services on 127.0.0.1 until SIGTERM or SIGINT.\n"
           "  --port N            the port; 0 (the default) picks a free one\n"
           "  --data-dir DIR      where the services keep their data\n"
           "  --content DIR       where settings/deployment.json is read\n"
           "  --fixed-time S      the time service answers S instead of the clock\n"
           "The first line printed is 'listening on 127.0.0.1:PORT'.\n";
}

}  // namespace DevServer
