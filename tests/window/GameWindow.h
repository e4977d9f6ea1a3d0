#pragma once
// The bunker program in a window on a test's X server, used as a player uses it: the real
// mouse moved and clicked by xdotool on the window's pixels, the window's size and focus
// changed and its close requested as a window manager would, screenshots of the X screen
// taken by xwd. The program gets an environment of its own: the test's display and nothing
// of the machine's (no other display, session bus or locale), and silent audio, so no sound
// card is opened.
//
// Coordinates are window pixels from the top-left corner; a script's screen point [x, y]
// (from the bottom-left) is (x, Height - y) here.
//
// A case reads:
//     GameWindow game(server, out, {"--backend", url});
//     ASSERT_TRUE(game.WaitForWindow()) << game.Failure();
//     ASSERT_TRUE(game.WaitForLine("[EngineHost] First frame drawn")) << game.Failure();
//     ASSERT_TRUE(game.Drag({100, 700}, {300, 700}));
//     ASSERT_TRUE(game.RequestClose());
//     EXPECT_EQ(game.WaitExit(), 0);
//     std::optional<std::string> slots = game.SavedState("SlotsState");

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "tests/support/ChildProcess.h"
#include "tests/window/XwdImage.h"

namespace Bunker::Window {

class XServer;

struct WindowPoint {
    int x = 0;
    int y = 0;
};

// Where the window is on the X screen.
struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct WindowShot {
    Platform::Image screen;  // the whole X screen
    WindowGeometry where;    // the window when it was taken
    Platform::Image window;  // the window's part of the screen
};

class GameWindow {
public:
    static constexpr int Width = 540;
    static constexpr int Height = 960;
    static constexpr std::chrono::seconds DefaultWait{60};

    // Starts the program on the server with the given extra arguments; its data folder is
    // out/data (emptied first), its output out/bunker.log, named screenshots out/NAME.png.
    GameWindow(const XServer& server, std::filesystem::path out,
               const std::vector<std::string>& arguments);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The program's mapped window, once it has one.
    bool WaitForWindow(std::chrono::seconds timeout = DefaultWait);
    unsigned long Id() const { return window_; }
    std::optional<WindowGeometry> Geometry() const;
    // Until the window has that size.
    bool WaitForSize(int width, int height,
                     std::chrono::seconds timeout = std::chrono::seconds(10));

    // For a line in the output after the first `after` characters of it (OutputLength() taken
    // before the change that prints it). False when the program has ended or the line did not
    // come in time.
    bool WaitForLine(const std::string& text, std::size_t after = 0,
                     std::chrono::seconds timeout = DefaultWait);
    std::string Output() const;
    std::size_t OutputLength() const { return Output().size(); }
    // What went wrong last, with the end of the program's output.
    std::string Failure() const;

    // The real pointer: a left click, and a press, moves in steps and a release.
    bool Click(WindowPoint at);
    bool Drag(WindowPoint from, WindowPoint to, int steps = 10);
    // The window manager's part.
    bool Resize(int width, int height);
    bool Focus(bool focused);
    bool RequestClose();

    // The X screen now; with a name, also written as out/NAME.png to look at.
    std::optional<WindowShot> Shoot(const std::string& name = {});
    // Shoots until the box of the matching pixels is the same in two screenshots at least
    // half a second apart, its count within a hundredth (what is seen has stopped moving but
    // for idle animations), and holds at least minPixels.
    std::optional<PixelBox> WaitUntilSteady(const std::function<bool(Platform::Color)>& match,
                                            int minPixels,
                                            std::chrono::seconds timeout = DefaultWait);

    // Its exit code once it has ended by itself (-1 when a signal ended it); empty on timeout.
    std::optional<int> WaitExit(std::chrono::seconds timeout = DefaultWait);

    const std::filesystem::path& DataDir() const { return data_; }
    // The plain text of a state in the snapshot Save/current names; empty when there is none.
    std::optional<std::string> SavedState(const std::string& name) const;
    // The snapshot Save/current names, as read from the data folder; empty when none.
    std::optional<std::string> CurrentSnapshot() const;
    // Until Save/current names another snapshot than before.
    bool WaitForSave(const std::optional<std::string>& before,
                     std::chrono::seconds timeout = DefaultWait);

private:
    bool Tool(const std::vector<std::string>& command, std::string* output = nullptr);
    // Whether it has ended, waiting up to wait for it; keeps its wait status.
    bool Ended(std::chrono::milliseconds wait);

    const XServer& server_;
    std::filesystem::path out_;
    std::filesystem::path data_;
    std::filesystem::path log_;
    std::unique_ptr<TestSupport::ChildProcess> program_;
    std::optional<int> status_;
    unsigned long window_ = 0;
    std::string failure_;
};

}  // namespace Bunker::Window
