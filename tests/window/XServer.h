#pragma once
// An X server of the test's own: Xvfb on the first free display it finds, with a black root
// and no window manager, stopped when the object dies. It also stands in for the window
// manager: it sends a window the close request the player's close button makes, and moves
// the input focus. Other X tools (xdotool, xwd) run on it through Run.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"

struct _XDisplay;

namespace Bunker::Window {

class XServer {
public:
    static constexpr int Width = 960;
    static constexpr int Height = 1080;

    // Its log goes to logFile. Started() tells whether it came up; Error() why not.
    explicit XServer(const std::filesystem::path& logFile);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool Started() const { return connection_ != nullptr; }
    const std::string& Error() const { return error_; }
    // ":N", for DISPLAY.
    const std::string& Display() const { return display_; }

    // Runs an X tool on this display and waits for it; its exit code (-1 when it did not run
    // or end within 30 s), with what it printed in output.
    int Run(const std::vector<std::string>& command, std::string* output = nullptr) const;

    // WM_DELETE_WINDOW, as a window manager sends it when the player closes the window.
    bool RequestClose(unsigned long window) const;
    // The keyboard focus to the window, or to no window at all for 0.
    bool SetFocus(unsigned long window) const;

private:
    std::unique_ptr<TestSupport::ChildProcess> server_;
    _XDisplay* connection_ = nullptr;
    std::string display_;
    std::string error_;
};

}  // namespace Bunker::Window
