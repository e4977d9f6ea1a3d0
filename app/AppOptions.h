#pragma once
// The command line of the bunker program: what a user and the tests may ask of a run.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Rect.h"

namespace Bunker {

// The screen's unsafe edges in pixels, as a phone with a notch or a gesture bar reports them.
struct SafeAreaInsets {
    float top = 0.0F;
    float bottom = 0.0F;
    float left = 0.0F;
    float right = 0.0F;

    // What they leave of a screen of that size (from its lower-left corner, y up); none when
    // they leave nothing.
    std::optional<Platform::Rect> AreaOn(float width, float height) const;

    bool operator==(const SafeAreaInsets&) const = default;
};

struct AppOptions {
    bool help = false;
    bool headless = false;
    std::optional<std::uint64_t> frames;
    std::optional<std::filesystem::path> screenshot;
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::optional<std::uint64_t> seed;
    double timeScale = 1.0;
    // Input played from a JSON file (see platform/input/InputScript.h); none: only the user's.
    std::optional<std::filesystem::path> script;
    // One server for every backend service, each on its own path; empty: the deployment's.
    std::string backend;
    // The link the program was opened with, as a phone passes one; empty: none.
    std::string openUrl;
    // None: the whole window is safe.
    std::optional<SafeAreaInsets> safeArea;
};

// What the defaults depend on, read from the process by FromProcess and made up by tests.
struct AppEnvironment {
    std::string xdgDataHome;
    std::string home;
    std::filesystem::path defaultContentDir;

    static AppEnvironment FromProcess(std::filesystem::path defaultContentDir);
};

struct AppOptionsResult {
    AppOptions options;
    std::string error;  // empty when the command line was good

    bool Ok() const { return error.empty(); }
};

// args excludes the program name. Options take their value as the next word or after "=".
// Nothing is created here; the content folder is only checked to exist.
AppOptionsResult ParseAppOptions(std::span<const std::string_view> args,
                                 const AppEnvironment& environment);

std::string AppUsage();

}  // namespace Bunker
