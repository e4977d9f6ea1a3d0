// What a headless start-up draws: the loader while the managers start, then the board through
// the main screen once start-up has ended and the loader has faded out.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/CompositionSettings.h"
#include "app/CoreComposition.h"
#include "app/SceneRuntime.h"
#include "core/app/AppControllerListener.h"
#include "game/start/AppController.h"
#include "game/start/GameLoaderScreen.h"
#include "game/ui/main/EnergyPanel.h"
#include "game/ui/main/ItemInfoPanel.h"
#include "game/ui/mainscreen/MainScreen.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/device/IUrlOpener.h"
#include "platform/engine/EngineHost.h"
#include "platform/log/LogCapture.h"
#include "platform/net/WebClient.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "tests/app/TimeServer.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RefusingOpener.h"
#include "tests/support/Support.h"
#include "ui/screens/ScreenSystem.h"

namespace Bunker {
namespace {

namespace fs = std::filesystem;
using namespace ZazeZode;

const fs::path kContent = TestSupport::SourcePath("content");

// The background of the loader's prefab, and the game scene's behind the board, which the
// main screen's heads-up display lets show.
constexpr std::array<int, 3> kLoaderBackground{0x10, 0x15, 0x1C};
constexpr std::array<int, 3> kBoardBackground{0x1E, 0x2A, 0x33};

// On the centre line, at a row clear of every text and bar of the screen shown: near the top
// for the loader, below the board for the main screen.
std::array<int, 3> CentrePixel(Platform::IRenderBackend& backend, std::size_t row) {
    std::optional<Platform::Image> frame = backend.ReadLastFrame();
    if (!frame) return {-1, -1, -1};
    const std::size_t at = (row * static_cast<std::size_t>(frame->Width()) +
                            static_cast<std::size_t>(frame->Width() / 2)) *
                           4;
    return {frame->Pixels()[at], frame->Pixels()[at + 1], frame->Pixels()[at + 2]};
}

void ExpectNear(const std::array<int, 3>& actual, const std::array<int, 3>& expected) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 2) << "channel " << i;
}

TEST(StartUpScreensTest, TheLoaderShowsWhileStartingAndTheMainScreenAfter) {
    Platform::LogCapture log;
    TestSupport::TempDir data;
    TimeServer time(kContent);
    std::string failure;
    auto surface = Platform::SoftwareSurface::Create(540, 960, failure);
    ASSERT_TRUE(surface) << failure;
    auto backend = std::make_unique<Platform::SdlRenderBackend>(std::move(surface));
    Platform::IRenderBackend* drawn = backend.get();
    CompositionSettings settings;
    settings.contentDir = kContent;
    settings.dataDir = data.Path();
    settings.backendUrl = time.Url();
    settings.device = std::make_shared<Platform::DesktopDeviceInfo>();
    settings.urlOpener = std::make_shared<TestSupport::RefusingOpener>();
    settings.quitApplication = [] {};
    TestSupport::ProgramRun run(settings, std::move(backend));
    Tarnwell::AppController* controller = &run.Controller();
    Platform::EngineHost& host = run.Host();
    drawn->SetFrameCapture(true);
    auto stepUntil = [&run](const std::function<bool()>& done) { return run.StepUntil(done); };
    ASSERT_TRUE(stepUntil([&] {
        auto screens = controller->Container()
                           ? controller->Container()->ResolveOptional<UI::ScreenSystem>()
                           : nullptr;
        auto current = screens ? screens->CurrentScreen() : nullptr;
        return dynamic_cast<Tarnwell::GameLoaderScreen*>(current.get()) != nullptr;
    })) << "no loader";
    EXPECT_FALSE(controller->IsInit());
    ASSERT_TRUE(host.Step());
    ExpectNear(CentrePixel(*drawn, 40), kLoaderBackground);

    ASSERT_TRUE(stepUntil([&] { return controller->IsInit(); }));
    run.CloseFirstChainsAlert();
    for (int frame = 0; frame < 20; ++frame) ASSERT_TRUE(host.Step());
    ExpectNear(CentrePixel(*drawn, 800), kBoardBackground);
    // The main screen over the board: one counter per energy, and the selected item's panel.
    auto screens = controller->Container()->Resolve<UI::ScreenSystem>();
    auto* main =
        dynamic_cast<Tarnwell::Game::UI::Main::MainScreen*>(screens->CurrentScreen().get());
    ASSERT_NE(main, nullptr);
    const auto energies =
        main->GetNode().GetComponentsInChildren<Tarnwell::Game::UI::Main::EnergyPanel>();
    ASSERT_EQ(energies.size(), 1u);
    EXPECT_EQ(energies[0]->Energies().size(), 3u);
    EXPECT_EQ(
        main->GetNode().GetComponentsInChildren<Tarnwell::Game::UI::Main::ItemInfoPanel>().size(),
        1u);
}

}  // namespace
}  // namespace Bunker
