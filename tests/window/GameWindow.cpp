#include "tests/window/GameWindow.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "common/security/Security.h"
#include "platform/render/Png.h"
#include "tests/support/Support.h"
#include "tests/window/XServer.h"

namespace Bunker::Window {

namespace {

// The same box, its pixel count within a hundredth: the board's idle animations move a few
// pixels of any colour in every frame.
bool SteadyAs(const PixelBox& seen, const PixelBox& now) {
    return seen.left == now.left && seen.top == now.top && seen.right == now.right &&
           seen.bottom == now.bottom && std::abs(seen.count - now.count) * 100 <= seen.count;
}

constexpr std::chrono::milliseconds kPollInterval{100};
constexpr std::size_t kFailureTail = 4000;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The plain text of a coded save file: a 32-digit integrity prefix, then Base64.
std::optional<std::string> Decoded(const std::filesystem::path& path) {
    const std::string coded = ReadText(path);
    if (coded.size() <= ZazeZode::Common::Security::MD5Length) return std::nullopt;
    ZazeZode::Common::Utils::AsyncResult<std::string> plain =
        ZazeZode::Common::Security::FromBase64(coded.substr(ZazeZode::Common::Security::MD5Length));
    if (!plain.Success()) return std::nullopt;
    return std::move(plain).Result();
}

// Only what a window run needs, so nothing of the machine's own session reaches the
// program: no other display, no session or system bus, a home and locale of the test's.
std::vector<std::string> ProgramEnvironment(const XServer& server,
                                            const std::filesystem::path& out) {
    const char* path = std::getenv("PATH");
    std::vector<std::string> environment = {
        std::string("PATH=") + (path ? path : "/usr/bin:/bin"),
        "HOME=" + (out / "home").string(),
        "DISPLAY=" + server.Display(),
        "SDL_VIDEODRIVER=x11",
        "SDL_AUDIODRIVER=dummy",
        "LANG=en_US.UTF-8",
        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (out / "no-session-bus").string(),
        "DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + (out / "no-system-bus").string(),
    };
    // The GL driver and the bus library that SDL loads for a window keep allocations past
    // exit that the leak checker cannot place; headless runs check the program's own.
    const char* asan = std::getenv("ASAN_OPTIONS");
    environment.push_back(std::string("ASAN_OPTIONS=") +
                          (asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
    if (const char* ubsan = std::getenv("UBSAN_OPTIONS")) {
        environment.push_back(std::string("UBSAN_OPTIONS=") + ubsan);
    }
    return environment;
}

}  // namespace

GameWindow::GameWindow(const XServer& server, std::filesystem::path out,
                       const std::vector<std::string>& arguments)
    : server_(server), out_(std::move(out)), data_(out_ / "data"), log_(out_ / "bunker.log") {
    std::filesystem::remove_all(data_);
    std::filesystem::remove(log_);
    std::filesystem::create_directories(out_ / "home");
    std::vector<std::string> all = {"--data-dir", data_.string(), "--content",
                                    TestSupport::SourcePath("content").string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    TestSupport::ChildOptions options;
    options.environment = ProgramEnvironment(server, out_);
    options.outputFile = log_;
    program_ = std::make_unique<TestSupport::ChildProcess>(BUNKER_PROGRAM, all, options);
    if (!program_->Started()) {
        failure_ = std::string("cannot run ") + BUNKER_PROGRAM;
        status_ = W_EXITCODE(127, 0);
    }
}

GameWindow::~GameWindow() = default;

bool GameWindow::Tool(const std::vector<std::string>& command, std::string* output) {
    if (server_.Run(command, output) == 0) return true;
    failure_ = "'" + command.front() + "' failed:";
    for (const std::string& word : command) failure_ += " " + word;
    return false;
}

bool GameWindow::WaitForWindow(std::chrono::seconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    const std::string pid = std::to_string(program_->Pid());
    while (std::chrono::steady_clock::now() < until) {
        std::string found;
        // Exits 1 while there is no such window.
        server_.Run({"xdotool", "search", "--onlyvisible", "--pid", pid}, &found);
        if (!found.empty()) {
            window_ = std::stoul(found);
            return true;
        }
        if (Ended(kPollInterval)) {
            failure_ = "the program ended (status " + std::to_string(*status_) +
                       ") before it showed a window";
            return false;
        }
    }
    failure_ = "no window of the program within " + std::to_string(timeout.count()) + " s";
    return false;
}

std::optional<WindowGeometry> GameWindow::Geometry() const {
    std::string shell;
    if (server_.Run({"xdotool", "getwindowgeometry", "--shell", std::to_string(window_)}, &shell) !=
        0) {
        return std::nullopt;
    }
    WindowGeometry geometry;
    std::istringstream lines(shell);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string name = line.substr(0, equals);
        const int value = std::atoi(line.c_str() + equals + 1);
        if (name == "X") geometry.x = value;
        if (name == "Y") geometry.y = value;
        if (name == "WIDTH") geometry.width = value;
        if (name == "HEIGHT") geometry.height = value;
    }
    return geometry;
}

bool GameWindow::WaitForSize(int width, int height, std::chrono::seconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    std::optional<WindowGeometry> geometry;
    while (std::chrono::steady_clock::now() < until) {
        geometry = Geometry();
        if (geometry && geometry->width == width && geometry->height == height) return true;
        if (Ended(kPollInterval)) break;
    }
    failure_ = "the window is " +
               (geometry ? std::to_string(geometry->width) + "x" + std::to_string(geometry->height)
                         : std::string("gone")) +
               ", not " + std::to_string(width) + "x" + std::to_string(height);
    return false;
}

bool GameWindow::WaitForLine(const std::string& text, std::size_t after,
                             std::chrono::seconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    auto printed = [&] {
        const std::string output = Output();
        return output.size() > after && output.find(text, after) != std::string::npos;
    };
    while (!printed()) {
        if (Ended(kPollInterval)) {
            if (printed()) return true;
            failure_ = "the program ended (status " + std::to_string(*status_) +
                       ") before it printed '" + text + "'";
            return false;
        }
        if (std::chrono::steady_clock::now() >= until) {
            failure_ = "no '" + text + "' within " + std::to_string(timeout.count()) + " s";
            return false;
        }
    }
    return true;
}

std::string GameWindow::Output() const {
    return ReadText(log_);
}

std::string GameWindow::Failure() const {
    std::string output = Output();
    if (output.size() > kFailureTail) output = "..." + output.substr(output.size() - kFailureTail);
    return failure_ + "\nThe program's output (" + log_.string() + "):\n" + output;
}

bool GameWindow::Click(WindowPoint at) {
    return Tool({"xdotool", "mousemove", "--window", std::to_string(window_), std::to_string(at.x),
                 std::to_string(at.y), "click", "1"});
}

bool GameWindow::Drag(WindowPoint from, WindowPoint to, int steps) {
    const std::string window = std::to_string(window_);
    std::vector<std::string> command = {"xdotool",
                                        "mousemove",
                                        "--window",
                                        window,
                                        std::to_string(from.x),
                                        std::to_string(from.y),
                                        "mousedown",
                                        "1"};
    steps = std::max(steps, 1);
    for (int step = 1; step <= steps; ++step) {
        // A frame or two between moves, so the game sees the pointer travel.
        const int x = from.x + (to.x - from.x) * step / steps;
        const int y = from.y + (to.y - from.y) * step / steps;
        command.insert(command.end(), {"sleep", "0.03", "mousemove", "--window", window,
                                       std::to_string(x), std::to_string(y)});
    }
    command.insert(command.end(), {"sleep", "0.05", "mouseup", "1"});
    return Tool(command);
}

bool GameWindow::Resize(int width, int height) {
    return Tool({"xdotool", "windowsize", std::to_string(window_), std::to_string(width),
                 std::to_string(height)});
}

bool GameWindow::Focus(bool focused) {
    if (server_.SetFocus(focused ? window_ : 0)) return true;
    failure_ = "cannot move the input focus";
    return false;
}

bool GameWindow::RequestClose() {
    if (server_.RequestClose(window_)) return true;
    failure_ = "cannot send the close request";
    return false;
}

std::optional<WindowShot> GameWindow::Shoot(const std::string& name) {
    const std::optional<WindowGeometry> where = Geometry();
    if (!where) {
        failure_ = "no geometry of window " + std::to_string(window_);
        return std::nullopt;
    }
    std::string error;
    std::optional<Platform::Image> screen = ShootScreen(server_, out_ / "screen.xwd", error);

    if (!screen) {
        failure_ = error;
        return std::nullopt;
    }
    if (!name.empty()) {
        const std::filesystem::path png = out_ / (name + ".png");
        if (!Platform::WritePng(*screen, png)) failure_ = "cannot write " + png.string();
    }
    WindowShot shot{std::move(*screen), *where, {}};
    shot.window = Crop(shot.screen, where->x, where->y, where->width, where->height);
    return shot;
}

std::optional<PixelBox> GameWindow::WaitUntilSteady(
    const std::function<bool(Platform::Color)>& match, int minPixels,
    std::chrono::seconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    std::optional<PixelBox> seen;
    auto seenAt = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < until) {
        std::optional<WindowShot> shot = Shoot();
        if (!shot) return std::nullopt;
        const PixelBox box = FindPixels(shot->window, match);
        const auto now = std::chrono::steady_clock::now();
        if (box.count < minPixels) {
            seen.reset();
        } else if (!seen || !SteadyAs(*seen, box)) {
            seen = box;
            seenAt = now;
        } else if (now - seenAt >= std::chrono::milliseconds(500)) {
            return box;
        }
        if (Ended(kPollInterval)) {
            failure_ = "the program ended while the test waited for what it shows";
            return std::nullopt;
        }
    }
    failure_ = "what the test waited for was not seen, steady, within " +
               std::to_string(timeout.count()) + " s";
    return std::nullopt;
}

bool GameWindow::Ended(std::chrono::milliseconds wait) {
    if (!status_) status_ = program_->Wait(wait);
    return status_.has_value();
}

std::optional<int> GameWindow::WaitExit(std::chrono::seconds timeout) {
    if (!Ended(timeout)) {
        failure_ = "the program did not end within " + std::to_string(timeout.count()) + " s";
        return std::nullopt;
    }
    return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
}

std::optional<std::string> GameWindow::CurrentSnapshot() const {
    return Decoded(data_ / "Save" / "current");
}

bool GameWindow::WaitForSave(const std::optional<std::string>& before,
                             std::chrono::seconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (true) {
        const std::optional<std::string> current = CurrentSnapshot();
        if (current && current != before) return true;
        if (std::chrono::steady_clock::now() >= until) {
            failure_ = "no new save within " + std::to_string(timeout.count()) + " s";
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

std::optional<std::string> GameWindow::SavedState(const std::string& name) const {
    const std::optional<std::string> snapshot = CurrentSnapshot();
    if (!snapshot) return std::nullopt;
    return Decoded(data_ / "Save" / "snapshots" / *snapshot / (name + ".state"));
}

}  // namespace Bunker::Window
