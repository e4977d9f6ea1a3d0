#include "app/AppOptions.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace Bunker {

namespace {

// Faster than this, a frame's scaled time outruns what timers and tweens can follow.
constexpr double kMaxTimeScale = 100.0;

struct OptionInfo {
    std::string_view name;
    std::string_view value;  // empty for flags
    std::string_view help;
};

constexpr OptionInfo kOptions[] = {
    {"--headless", "", "run without a window, drawing into memory"},
    {"--frames", "N", "quit after N frames (N >= 1)"},
    {"--screenshot", "FILE", "write the last frame as a PNG file"},
    {"--data-dir", "DIR",
     "where saves, preferences and logs go (default $XDG_DATA_HOME/bunker or "
     "~/.local/share/bunker; created when missing)"},
    {"--content", "DIR", "the design data folder (default: the built-in content)"},
    {"--seed", "N", "the random seed (a whole number >= 0)"},
    {"--time-scale", "X", "game speed, a number above 0 and at most 100 (default 1)"},
    {"--script", "FILE", "play scripted input (taps, drags, holds, waits) from a JSON file"},
    {"--backend", "URL",
     "one server (such as build/bin/devserver) for every backend service, e.g. "
     "http://127.0.0.1:8080"},
    {"--open-url", "URL",
     "start as if this link had opened the game (a bonus link: its query's code is redeemed)"},
    {"--safe-area", "T,B,L,R",
     "pretend the screen has unsafe edges (notch, gesture bar) of these many pixels at the "
     "top, bottom, left and right (default none)"},
    {"--help", "", "show this help and exit"},
};

const OptionInfo* FindOption(std::string_view name) {
    for (const OptionInfo& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

std::optional<std::uint64_t> ParseWhole(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Four numbers >= 0 separated by commas.
std::optional<SafeAreaInsets> ParseInsets(std::string_view text) {
    float values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = text.find(',');
        if ((i < 3) == (comma == text.npos)) return std::nullopt;
        const std::optional<double> value = ParseNumber(text.substr(0, comma));
        if (!value || *value < 0.0) return std::nullopt;
        values[i] = static_cast<float>(*value);
        text = comma == text.npos ? std::string_view() : text.substr(comma + 1);
    }
    return SafeAreaInsets{values[0], values[1], values[2], values[3]};
}

std::string Bad(std::string_view option, std::string_view value, std::string_view expected) {
    return std::string(option) + ": '" + std::string(value) + "' is not " + std::string(expected);
}

// Returns an error text, empty when the value was taken.
std::string Apply(std::string_view name, std::string_view value, AppOptions& options,
                  std::optional<std::filesystem::path>& contentDir) {
    if (name == "--frames") {
        const std::optional<std::uint64_t> frames = ParseWhole(value);
        if (!frames || *frames == 0) {
            return Bad(name, value, "a whole number of frames >= 1");
        }
        options.frames = frames;
    } else if (name == "--seed") {
        const std::optional<std::uint64_t> seed = ParseWhole(value);
        if (!seed) {
            return Bad(name, value, "a whole number >= 0");
        }
        options.seed = seed;
    } else if (name == "--time-scale") {
        const std::optional<double> scale = ParseNumber(value);
        if (!scale || *scale <= 0.0 || *scale > kMaxTimeScale) {
            std::string error = Bad(name, value, "a number above 0 and at most 100");
            if (scale && *scale <= 0.0) error += " (start-up needs the clock to run)";
            return error;
        }
        options.timeScale = *scale;
    } else if (name == "--backend") {
        if (!value.starts_with("http://") && !value.starts_with("https://")) {
            return Bad(name, value, "an http:// or https:// address");
        }
        options.backend = std::string(value);
    } else if (name == "--open-url") {
        // Only handed to the device module, which takes its query; never opened or run.
        if (value.empty()) return std::string(name) + ": the link is empty";
        options.openUrl = std::string(value);
    } else if (name == "--safe-area") {
        options.safeArea = ParseInsets(value);
        if (!options.safeArea) {
            return Bad(name, value, "four pixel counts >= 0: top,bottom,left,right");
        }
    } else if (value.empty()) {
        return std::string(name) + ": the path is empty";
    } else if (name == "--screenshot") {
        options.screenshot = std::filesystem::path(value);
    } else if (name == "--script") {
        options.script = std::filesystem::path(value);
    } else if (name == "--data-dir") {
        options.dataDir = std::filesystem::path(value);
    } else if (name == "--content") {
        contentDir = std::filesystem::path(value);
    }
    return {};
}

std::string DefaultDataDir(const AppEnvironment& environment, std::filesystem::path& out) {
    // Relative values are to be ignored, as the base-directory convention says.
    const std::filesystem::path xdg(environment.xdgDataHome);
    if (!environment.xdgDataHome.empty() && xdg.is_absolute()) {
        out = xdg / "bunker";
        return {};
    }
    if (!environment.home.empty()) {
        out = std::filesystem::path(environment.home) / ".local" / "share" / "bunker";
        return {};
    }
    return "no data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir DIR";
}

}  // namespace

std::optional<Platform::Rect> SafeAreaInsets::AreaOn(float width, float height) const {
    const Platform::Rect area(left, bottom, width - left - right, height - top - bottom);
    if (!(area.width > 0.0F) || !(area.height > 0.0F)) return std::nullopt;
    return area;
}

AppEnvironment AppEnvironment::FromProcess(std::filesystem::path defaultContentDir) {
    AppEnvironment environment;
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) {
        environment.xdgDataHome = xdg;
    }
    if (const char* home = std::getenv("HOME")) {
        environment.home = home;
    }
    environment.defaultContentDir = std::move(defaultContentDir);
    return environment;
}

AppOptionsResult ParseAppOptions(std::span<const std::string_view> args,
                                 const AppEnvironment& environment) {
    AppOptionsResult result;
    AppOptions& options = result.options;
    std::optional<std::filesystem::path> contentDir;

    for (std::size_t index = 0; index < args.size(); ++index) {
        std::string_view word = args[index];
        std::optional<std::string_view> inlineValue;
        if (const std::size_t equals = word.find('=');
            word.starts_with("--") && equals != word.npos) {
            inlineValue = word.substr(equals + 1);
            word = word.substr(0, equals);
        }
        if (word == "-h") {
            word = "--help";
        }
        const OptionInfo* option = FindOption(word);
        if (option == nullptr) {
            result.error = "unknown option '" + std::string(args[index]) + "'";
            return result;
        }
        if (option->value.empty()) {
            if (inlineValue) {
                result.error = std::string(word) + " takes no value";
                return result;
            }
            if (word == "--help") {
                options.help = true;
            } else {
                options.headless = true;
            }
            continue;
        }
        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (index + 1 < args.size()) {
            value = args[++index];
        } else {
            result.error =
                std::string(word) + " needs a value (" + std::string(option->value) + ")";
            return result;
        }
        if (std::string error = Apply(word, value, options, contentDir); !error.empty()) {
            result.error = std::move(error);
            return result;
        }
    }

    if (options.help) {
        return result;
    }
    if (options.dataDir.empty()) {
        if (std::string error = DefaultDataDir(environment, options.dataDir); !error.empty()) {
            result.error = std::move(error);
            return result;
        }
    }
    options.contentDir = contentDir.value_or(environment.defaultContentDir);
    std::error_code ignored;
    if (!std::filesystem::is_directory(options.contentDir, ignored)) {
        result.error = "--content: the folder '" + options.contentDir.string() + "' does not exist";
        return result;
    }
    return result;
}

std::string AppUsage() {
    std::string text = "Usage: bunker [options]\n\nOptions:\n";
    for (const OptionInfo& option : kOptions) {
        const std::string left = option.value.empty()
                                     ? std::string(option.name)
                                     : fmt::format("{} {}", option.name, option.value);
        text += fmt::format("  {:<20}{}\n", left, option.help);
    }
    return text;
}

}  // namespace Bunker
