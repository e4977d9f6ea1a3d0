// The program in a real window under an X server of the test's own, used as a player uses
// it: xdotool moves and clicks the mouse on the window, xwd takes screenshots of the X
// screen, and the close request and focus changes come as a window manager sends them.
// Skipped only where no X server can start.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/json/JsonText.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Support.h"
#include "tests/window/BoardPoints.h"
#include "tests/window/GameWindow.h"
#include "tests/window/XServer.h"
#include "tests/window/XwdImage.h"

namespace Bunker::Window {
namespace {

namespace fs = std::filesystem;

// The amber of the error alert's Retry button.
bool IsRetryAmber(Platform::Color c) {
    return c.r >= 170 && c.g >= 110 && c.g <= 190 && c.b <= 80 && c.r >= c.g + 40;
}

// A frame is drawn over the whole window: no part is left black (the X window's own
// background) and it is not one flat colour.
void ExpectDrawn(const WindowShot& shot) {
    EXPECT_EQ(shot.screen.Width(), XServer::Width);
    EXPECT_EQ(shot.screen.Height(), XServer::Height);
    ASSERT_EQ(shot.window.Width(), GameWindow::Width);
    ASSERT_EQ(shot.window.Height(), GameWindow::Height);
    const PixelBox black =
        FindPixels(shot.window, [](Platform::Color c) { return c.r + c.g + c.b == 0; });
    EXPECT_LT(black.count, shot.window.Width() * shot.window.Height() / 100)
        << "black from (" << black.left << ", " << black.top << ") to (" << black.right << ", "
        << black.bottom << ")";
    EXPECT_LT(MostCommonColour(shot.window).share, 0.999) << "the window is one flat colour";
}

// A port on 127.0.0.1 that nothing listens on now.
int FreeLocalPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(socket);
    return port;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        out_ = fs::path(BUNKER_WINDOW_OUT) / name;
        fs::remove_all(out_);
        fs::create_directories(out_);
        server_ = std::make_unique<XServer>(out_ / "xvfb.log");
        if (!server_->Started()) {
            GTEST_SKIP() << "no X server could start, so the window is not tested: "
                         << server_->Error();
        }
    }

    // The development backend on the port (0: any free one); its address, empty on failure.
    std::string StartDevServer(int port = 0) {
        devserver_ = std::make_unique<TestSupport::ChildProcess>(
            BUNKER_DEVSERVER, std::vector<std::string>{"--port", std::to_string(port), "--data-dir",
                                                       (out_ / "devserver").string()});
        const int listening = devserver_->ListeningPort();
        return listening > 0 ? "http://127.0.0.1:" + std::to_string(listening) : std::string();
    }

    // The program in a window with a backend, once start-up has drawn its first frame.
    std::unique_ptr<GameWindow> StartedGame(const std::vector<std::string>& extra = {}) {
        const std::string backend = StartDevServer();
        if (backend.empty()) {
            ADD_FAILURE() << "the devserver did not start";
            return nullptr;
        }
        std::vector<std::string> arguments{"--backend", backend, "--seed", "1"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        auto game = std::make_unique<GameWindow>(*server_, out_, arguments);
        if (!game->WaitForWindow() || !game->WaitForLine("[EngineHost] First frame drawn")) {
            ADD_FAILURE() << game->Failure();
            return nullptr;
        }
        return game;
    }

    // The design data with the tutorial switched off, which counts every entry completed: for
    // runs that test the board's own input, not the tutorial's.
    fs::path ContentWithoutTutorial() {
        const fs::path content = out_ / "content";
        fs::copy(TestSupport::SourcePath("content"), content, fs::copy_options::recursive);
        const fs::path config = content / "configs" / "TutorialsConfig.json";
        std::ifstream in(config, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::string on = "\"IsEnabled\": true";
        const std::size_t at = text.find(on);
        EXPECT_NE(at, std::string::npos) << config;
        if (at != std::string::npos) text.replace(at, on.size(), "\"IsEnabled\": false");
        std::ofstream(config, std::ios::binary | std::ios::trunc) << text;
        return content;
    }

    fs::path out_;
    std::unique_ptr<XServer> server_;
    std::unique_ptr<TestSupport::ChildProcess> devserver_;
};

TEST_F(WindowTest, RetryClickedOnTheErrorScreenFinishesStartUpOnceTheServerIsUp) {
    const int port = FreeLocalPort();
    ASSERT_NE(port, 0);
    const std::string backend = "http://127.0.0.1:" + std::to_string(port);
    GameWindow game(*server_, out_, {"--backend", backend, "--seed", "1"});
    ASSERT_TRUE(game.WaitForWindow()) << game.Failure();

    // Without a server start-up stops at the error screen; the player sees its button.
    const std::optional<PixelBox> retry = game.WaitUntilSteady(IsRetryAmber, 2000);
    ASSERT_TRUE(retry) << game.Failure();
    const std::optional<WindowShot> alert = game.Shoot("error-screen");
    ASSERT_TRUE(alert) << game.Failure();
    ExpectDrawn(*alert);
    EXPECT_GT(retry->Width(), 100);
    EXPECT_GT(retry->Height(), 30);
    EXPECT_NE(game.Output().find("[ChronometerManager] ErrorCode"), std::string::npos);
    EXPECT_EQ(game.Output().find("First frame drawn"), std::string::npos);

    ASSERT_EQ(StartDevServer(port), backend);
    ASSERT_TRUE(game.Click({retry->CentreX(), retry->CentreY()})) << game.Failure();
    ASSERT_TRUE(game.WaitForLine("[EngineHost] First frame drawn")) << game.Failure();

    // The alert has gone and the next screen fills the window: where its button stood, the
    // board and its heads-up display show through.
    const std::optional<WindowShot> after = game.Shoot("after-retry");
    ASSERT_TRUE(after) << game.Failure();
    ExpectDrawn(*after);
    int amber = 0;
    for (int y = retry->top; y < retry->bottom; ++y) {
        for (int x = retry->left; x < retry->right; ++x) {
            if (IsRetryAmber(after->window.PixelAt(x, y))) ++amber;
        }
    }
    EXPECT_LT(amber, retry->count / 10);
}

TEST_F(WindowTest, TheWindowManagersCloseRequestSavesAndExitsZero) {
    std::unique_ptr<GameWindow> game = StartedGame();
    ASSERT_TRUE(game);
    const std::optional<WindowShot> running = game->Shoot("running");
    ASSERT_TRUE(running) << game->Failure();
    ExpectDrawn(*running);
    const std::optional<std::string> before = game->CurrentSnapshot();

    ASSERT_TRUE(game->RequestClose()) << game->Failure();
    EXPECT_EQ(game->WaitExit(), 0) << game->Failure();
    EXPECT_NE(game->Output().find("[ChronometerManager] Quit: session"), std::string::npos)
        << game->Failure();
    const std::optional<std::string> after = game->CurrentSnapshot();
    ASSERT_TRUE(after) << "no saved game after the close";
    EXPECT_NE(after, before) << "the close did not save";
    const std::optional<std::string> chronometer = game->SavedState("ChronometerState");
    ASSERT_TRUE(chronometer) << "snapshot " << *after << " lacks a readable ChronometerState";
    EXPECT_NE(chronometer->find('{'), std::string::npos) << *chronometer;
}

// What a window manager or the player may do to the window; after each the window has its
// own size again and a whole frame in it.
TEST_F(WindowTest, AResizeOrAFocusChangeKeepsTheWindowSizeAndItsFrame) {
    std::unique_ptr<GameWindow> game = StartedGame();
    ASSERT_TRUE(game);
    // A new game announces the chains of its first station over the main screen just after
    // the first frame: the screen to keep is the one that stands once that alert is up.
    std::optional<WindowShot> first;
    for (int look = 0; look < 20; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::optional<WindowShot> next = game->Shoot("before");
        ASSERT_TRUE(next) << game->Failure();
        const bool steady = first && MostCommonColour(first->window).colour ==
                                         MostCommonColour(next->window).colour;
        first = std::move(next);
        if (steady && look >= 2) break;
    }
    ExpectDrawn(*first);
    const Platform::Color screenColour = MostCommonColour(first->window).colour;
    // An alert over the screen may leave its most common colour under a quarter of the window.
    const int screenPixels = FindPixels(first->window, [screenColour](Platform::Color c) {
                                 return c == screenColour;
                             }).count;

    struct Case {
        const char* name;
        std::function<bool(GameWindow&)> disturb;
        const char* line;  // what the program says it saw, when it says anything
        bool saves;        // the game saves on it
    };
    const Case cases[] = {
        {"shrunk", [](GameWindow& g) { return g.Resize(300, 400); },
         "[SdlWindow] Window resized to 300x400", false},
        {"grown", [](GameWindow& g) { return g.Resize(800, 1000); },
         "[SdlWindow] Window resized to 800x1000", false},
        {"focused", [](GameWindow& g) { return g.Focus(true); }, nullptr, false},
        // As a phone sent to the background, the game saves when its window loses focus.
        {"unfocused", [](GameWindow& g) { return g.Focus(false); }, "[EngineHost] Focus lost",
         true},
        {"refocused", [](GameWindow& g) { return g.Focus(true); }, "[EngineHost] Focus gained",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t printed = game->OutputLength();
        const std::optional<std::string> saved = game->CurrentSnapshot();
        ASSERT_TRUE(c.disturb(*game)) << game->Failure();
        ASSERT_TRUE(game->WaitForSize(GameWindow::Width, GameWindow::Height)) << game->Failure();
        if (c.line) {
            ASSERT_TRUE(game->WaitForLine(c.line, printed)) << game->Failure();
        }
        if (c.saves) {
            ASSERT_TRUE(game->WaitForSave(saved)) << game->Failure();
        }
        // Drawn whole in the frames after.
        const std::optional<PixelBox> whole = game->WaitUntilSteady(
            [screenColour](Platform::Color c) { return c == screenColour; }, screenPixels * 9 / 10);
        ASSERT_TRUE(whole) << game->Failure();
        const std::optional<WindowShot> shot = game->Shoot(c.name);
        ASSERT_TRUE(shot) << game->Failure();
        ExpectDrawn(*shot);
        EXPECT_EQ(MostCommonColour(shot->window).colour, screenColour);
    }
}

// The debug menu, switched on by a bonus link, drawn over the game: its floating button opens
// the sheet with the game's pages, and a page opens from its link.
TEST_F(WindowTest, TheDebugMenuOpensFromItsButtonAndShowsItsPagesOverTheGame) {
    std::unique_ptr<GameWindow> game =
        StartedGame({"--open-url", "tw-fernhollow://bonus?code=DEBUGMENU"});
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->WaitForLine("[DEBUG] Debug module state is <b>enabled</b>"))
        << game->Failure();
    const auto isButton = [](Platform::Color c) {
        return c.r > 170 && c.g > 90 && c.g < 150 && c.b < 70;
    };
    ASSERT_TRUE(game->WaitUntilSteady(isButton, 500)) << game->Failure();

    ASSERT_TRUE(game->Click({500, 320})) << game->Failure();
    const auto isSheet = [](Platform::Color c) { return c == Platform::Color{24, 27, 34, 255}; };
    const std::optional<PixelBox> sheet = game->WaitUntilSteady(isSheet, 50000);
    ASSERT_TRUE(sheet) << game->Failure();
    EXPECT_GT(sheet->top, GameWindow::Height / 3) << "over the lower part of the screen";
    EXPECT_GT(sheet->bottom, GameWindow::Height - 8) << "down to its bottom";
    const std::optional<WindowShot> menu = game->Shoot("debug-menu");
    ASSERT_TRUE(menu) << game->Failure();
    ExpectDrawn(*menu);

    // The second link opens the currency page, whose last button is written in pure green.
    ASSERT_TRUE(game->Click({200, 465})) << game->Failure();
    const auto isGreen = [](Platform::Color c) { return c.g > 200 && c.r < 60 && c.b < 60; };
    ASSERT_TRUE(game->WaitUntilSteady(isGreen, 20)) << game->Failure();
    ASSERT_TRUE(game->Shoot("debug-currency-page")) << game->Failure();

    ASSERT_TRUE(game->RequestClose()) << game->Failure();
    EXPECT_EQ(game->WaitExit(), 0) << game->Failure();
    const std::optional<std::string> state = game->SavedState("DebugState");
    ASSERT_TRUE(state) << "the switch is saved";
    EXPECT_NE(state->find("true"), std::string::npos) << *state;
}

// The board as the saved game has it: each slot's item kind by slot index, empty for a free
// slot; empty when the states cannot be read.
std::vector<std::string> SavedBoard(const GameWindow& game) {
    const std::optional<std::string> slots = game.SavedState("SlotsState");
    const std::optional<std::string> items = game.SavedState("ItemStorageState");
    if (!slots || !items) return {};
    std::map<std::string, std::string> kinds;
    const Platform::JsonValue itemsState = Platform::JsonText::Parse(*items);
    const Platform::JsonValue slotsState = Platform::JsonText::Parse(*slots);
    for (const Platform::JsonValue& item : itemsState.at("items")) {
        kinds[item.at("id").get<std::string>()] = item.at("data_id").get<std::string>();
    }
    std::vector<std::string> board;
    for (const Platform::JsonValue& slot : slotsState.at("field_slots")) {
        const auto index = slot.at("Slot_id").at("index").get<std::size_t>();
        if (board.size() <= index) board.resize(index + 1);
        const std::string id = slot.at("item_id").get<std::string>();
        board[index] = id.empty() ? std::string() : kinds[id];
    }
    return board;
}

// A new game announces its first chains over the board, one alert a chain: the alert's green
// button, pressed with the real mouse, closes each. False when no alert ever stood.
bool CloseNewChainAlerts(GameWindow& game) {
    const auto isButton = [](Platform::Color c) { return c.g > 150 && c.r < 130 && c.b < 130; };
    int closed = 0;
    // Up to 10 s for the first alert, then 2 s for each next one.
    for (int look = 0, looks = 40; look < looks && closed < 5; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const std::optional<WindowShot> shot = game.Shoot();
        if (!shot) return false;
        // The button stands low in the middle of the alert, above the main screen's own
        // buttons and beside none of them.
        long sumX = 0, sumY = 0, count = 0;
        for (int y = GameWindow::Height * 80 / 100; y < GameWindow::Height * 855 / 1000; ++y) {
            for (int x = GameWindow::Width * 45 / 100; x < GameWindow::Width * 55 / 100; ++x) {
                if (!isButton(shot->window.PixelAt(x, y))) continue;
                sumX += x;
                sumY += y;
                ++count;
            }
        }
        if (count < 1000) continue;
        if (!game.Click({static_cast<int>(sumX / count), static_cast<int>(sumY / count)})) {
            return false;
        }
        ++closed;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        look = 0;
        looks = 8;
    }
    return closed > 0;
}

// The board in the window played with the real mouse: clicks on the first station spawn
// items, a drag carries one onto its twin and they merge, as the saves after each show.
TEST_F(WindowTest, TheRealMouseTapsTheStationAndDragsAnItemOntoItsTwinToMergeThem) {
    TestSupport::TempDir headless;
    const BoardPoints points = LocateBoard(headless.Path());
    ASSERT_GE(points.station, 0) << "a new game starts with its first station";
    std::unique_ptr<GameWindow> game =
        StartedGame({"--content", ContentWithoutTutorial().string()});
    ASSERT_TRUE(game);
    ASSERT_TRUE(CloseNewChainAlerts(*game)) << game->Failure();
    // The game saves when its window loses focus, as a phone's does in the background.
    auto saved = [&] {
        const std::optional<std::string> before = game->CurrentSnapshot();
        EXPECT_TRUE(game->Focus(false)) << game->Failure();
        EXPECT_TRUE(game->WaitForSave(before)) << game->Failure();
        EXPECT_TRUE(game->Focus(true)) << game->Failure();
        return SavedBoard(*game);
    };
    const std::string station = saved().at(static_cast<std::size_t>(points.station));
    ASSERT_FALSE(station.empty());

    // Clicks until two equal items lie on the board, a few between saves.
    std::vector<std::string> board;
    std::size_t from = 0;
    std::size_t to = 0;
    for (int round = 0; round < 4 && from == to; ++round) {
        for (int click = 0; click < 3; ++click) {
            ASSERT_TRUE(game->Click(points.slots[static_cast<std::size_t>(points.station)]))
                << game->Failure();
            // Long enough for the item to fly into its slot.
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
        }
        board = saved();
        for (std::size_t i = 0; i < board.size() && from == to; ++i) {
            for (std::size_t j = i + 1; j < board.size() && from == to; ++j) {
                if (!board[i].empty() && board[i] != station && board[i] == board[j]) {
                    from = i;
                    to = j;
                }
            }
        }
    }
    ASSERT_NE(from, to) << "the station gave no two equal items";
    const int spawned = static_cast<int>(std::count_if(
        board.begin(), board.end(), [&](const std::string& kind) { return !kind.empty(); }));
    ASSERT_TRUE(game->Shoot("board-spawned")) << game->Failure();

    ASSERT_TRUE(game->Drag(points.slots[from], points.slots[to], 20)) << game->Failure();
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const std::vector<std::string> merged = saved();
    ASSERT_EQ(merged.size(), board.size());
    EXPECT_TRUE(merged[from].empty()) << "the dragged item left its slot";
    EXPECT_FALSE(merged[to].empty());
    EXPECT_NE(merged[to], board[to]) << "the twins became the next grade";
    EXPECT_EQ(std::count_if(merged.begin(), merged.end(),
                            [&](const std::string& kind) { return !kind.empty(); }),
              spawned - 1);
    ASSERT_TRUE(game->Shoot("board-merged")) << game->Failure();
    ASSERT_TRUE(game->RequestClose()) << game->Failure();
    EXPECT_EQ(game->WaitExit(), 0) << game->Failure();
}

}  // namespace
}  // namespace Bunker::Window
