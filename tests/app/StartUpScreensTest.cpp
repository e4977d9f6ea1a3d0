// What a headless start-up draws: the loader while the managers start, then the main screen
// once start-up has ended and the loader has faded out.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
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

// The backgrounds of the loader's and the placeholder main screen's prefabs.
constexpr std::array<int, 3> kLoaderBackground{0x10, 0x15, 0x1C};
constexpr std::array<int, 3> kMainBackground{0x2F, 0x5D, 0x3A};

// Near the top centre, clear of every text and bar of both screens.
std::array<int, 3> TopPixel(Platform::IRenderBackend& backend) {
    std::optional<Platform::Image> frame = backend.ReadLastFrame();
    if (!frame) return {-1, -1, -1};
    const std::size_t at =
        (static_cast<std::size_t>(40) * static_cast<std::size_t>(frame->Width()) +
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
    ExpectNear(TopPixel(*drawn), kLoaderBackground);

    ASSERT_TRUE(stepUntil([&] { return controller->IsInit(); }));
    run.CloseFirstChainsAlert();
    for (int frame = 0; frame < 20; ++frame) ASSERT_TRUE(host.Step());
    ExpectNear(TopPixel(*drawn), kMainBackground);
}

}  // namespace
}  // namespace Bunker
