// The program's start-up end to end, headless: a manager that first fails with the internet
// problem code brings up the error alert, a scripted tap on its accept button retries, and
// start-up runs to LaunchGame.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/CompositionSettings.h"
#include "app/CoreComposition.h"
#include "app/SceneRuntime.h"
#include "common/utils/ErrorCodes.h"
#include "core/app/AppControllerListener.h"
#include "core/contracts/app/IManager.h"
#include "core/modules/BehaviourInjectAdapter.h"
#include "game/start/AppController.h"
#include "platform/canvas/events/CanvasPointLocator.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/device/IUrlOpener.h"
#include "platform/engine/EngineHost.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/LogCapture.h"
#include "platform/net/WebClient.h"
#include "platform/render/IRenderBackend.h"
#include "tests/app/TimeServer.h"
#include "tests/support/NodePath.h"
#include "tests/support/NullRenderBackend.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RefusingOpener.h"
#include "tests/support/Support.h"
#include "ui/screens/ErrorScreen.h"
#include "ui/screens/ScreenSystem.h"

namespace Bunker {
namespace {

namespace fs = std::filesystem;
using namespace ZazeZode;

// Runs the whole program with one extra manager whose first Init fails, and steps it frame by
// frame from the failure through the alert to a finished start-up. The test and the program share
// the same FlakyManager, so its counter shows how often start-up reached it. The order matters:
// wait for the alert, let it settle, check that nothing has retried yet, then play the tap and
// wait for the controller. The log and the loaded scenes confirm the outcome from outside the
// manager.
const fs::path kContent = TestSupport::SourcePath("content");

// Offline on its first Init, fine from the second on.
class FlakyManager final : public Core::IManager {
public:
    // The counter goes up before the check, so it holds the number of the current call: 1 gives
    // the failure, 2 and above the default result.
    Platform::Task<Common::Utils::AsyncResult<>> Init() override {
        ++inits;
        if (inits == 1) {
            co_return Common::Utils::AsyncResult<>::Failure(Common::ErrorCodes::InternetProblem,
                                                            "no connection");
        }
        co_return Common::Utils::AsyncResult<>();
    }
    int inits = 0;
};

TEST(ErrorRetryTest, ARetryTapOnTheErrorAlertRunsTheFailedManagerAgainAndStartUpCompletes) {
    // Declared before the run, so it catches lines written while the program is being composed,
    // and it is destroyed only after the run.
    Platform::LogCapture log;
    TestSupport::TempDir data;
    TimeServer time(kContent);

    CompositionSettings settings;
    settings.contentDir = kContent;
    settings.dataDir = data.Path();
    // The server has to exist by now, since its address is copied into the settings before the run
    // is built from them.
    settings.backendUrl = time.Url();
    settings.device = std::make_shared<Platform::DesktopDeviceInfo>();
    settings.urlOpener = std::make_shared<TestSupport::RefusingOpener>();
    settings.quitApplication = [] {};
    auto flaky = std::make_shared<FlakyManager>();
    auto extra = std::make_shared<Core::BehaviourInjectAdapter>();
    // Offers the manager to start-up as an IManager. The test keeps its own pointer and can read
    // inits whenever it likes.
    extra->AddBehaviour<FlakyManager, Core::IManager>(flaky);
    // Draws nothing, but has the program's screen size, so layout and hit tests are the real
    // ones.
    TestSupport::ProgramRun run(
        settings, std::make_unique<TestSupport::NullRenderBackend>(540, 960), {extra});
    Tarnwell::AppController* controller = &run.Controller();
    Platform::EngineHost& host = run.Host();
    const std::shared_ptr<Platform::Input> input = run.Input();
    const std::shared_ptr<Platform::SceneManager> scenes = run.Scenes();
    auto stepUntil = [&run](const std::function<bool()>& done,
                            const std::function<void()>& beforeStep = {}) {
        return run.StepUntil(done, beforeStep);
    };

    // The alert is up and has slid in (its button answers from then on).
    UI::ErrorScreen* alert = nullptr;
    // Polled between steps, and alert is set anew on each poll, so after the wait it points to the
    // screen the last poll saw. The log line is part of the condition because the alert alone
    // would not show that FlakyManager had been started.
    ASSERT_TRUE(stepUntil([&] {
        // The first polls can come before the controller has a container.
        if (!controller->Container()) return false;
        auto screens = controller->Container()->ResolveOptional<UI::ScreenSystem>();
        auto current = screens ? screens->CurrentScreen() : nullptr;
        // Another kind of screen, or none, gives null here and the wait goes on.
        alert = dynamic_cast<UI::ErrorScreen*>(current.get());
        return alert != nullptr && alert->IsShowed() &&
               log.Contains(Platform::LogLevel::Info, "Start Init of FlakyManager");
    })) << "no error alert";
    for (int frame = 0; frame < 60; ++frame) ASSERT_TRUE(host.Step());
    // Start-up must still be held by the alert: 60 frames have passed and Init has run just once,
    // so nothing retries without the tap.
    EXPECT_FALSE(controller->IsInit());
    EXPECT_EQ(flaky->inits, 1);
    ASSERT_NE(alert->acceptButton.Get(), nullptr);

    // The player taps the alert's accept button.
    const std::string button = TestSupport::PathOf(alert->acceptButton.Get()->GetNode());
    // The path is taken from the live button, so the script follows the node wherever the layout
    // puts it.
    std::string error;
    std::optional<Platform::InputScript> script =
        Platform::InputScript::Parse(R"({"steps": [{"tap": ")" + button + R"("}]})", error);
    ASSERT_TRUE(script) << error;
    // The player writes into the program's own input queue and looks its target up in the running
    // scenes, so the tap travels the way a real one would.
    Platform::ScriptedInput player(std::move(*script), input->SharedQueue(),
                                   std::make_shared<Platform::CanvasPointLocator>(scenes));
    // The script moves on by a sixtieth of a second for each step of the program, until start-up
    // reports that it is done.
    ASSERT_TRUE(stepUntil([&] { return controller->IsInit(); }, [&] { player.Update(1.0 / 60.0); }))
        << "start-up did not complete after the tap on " << button;

    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(flaky->inits, 2);
    // Counts the start lines as well as the calls: inits alone would also rise if something called
    // Init outside the logged start-up.
    int flakyStarts = 0;
    for (const std::string& line : log.Texts(Platform::LogLevel::Info)) {
        if (line.find("Start Init of FlakyManager") != std::string::npos) ++flakyStarts;
    }
    EXPECT_EQ(flakyStarts, 2);
    EXPECT_FALSE(log.Contains("no active node"));
    EXPECT_NE(scenes->FindSceneByBuildIndex(Tarnwell::AppController::GameSceneBuildIndex), nullptr)
        << "LaunchGame did not run";
}

}  // namespace
}  // namespace Bunker
