#pragma once
// The program composed and started headless on a fresh data folder against the development
// backend served in-process on 127.0.0.1, stepped on the host's fixed frame steps to its first
// drawn frame (the 540x960 software surface). Shared by the benchmarks that start it.

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/CompositionSettings.h"
#include "app/CoreComposition.h"
#include "app/SceneRuntime.h"
#include "core/app/AppControllerListener.h"
#include "core/coder/CoderSettings.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/start/AppController.h"
#include "platform/async/Forget.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/device/IUrlOpener.h"
#include "platform/engine/EngineHost.h"
#include "platform/net/WebClient.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "tests/support/CompletedTutorial.h"
#include "tools/devserver/BackgroundDevServer.h"

namespace BenchProgram {

namespace fs = std::filesystem;

inline const fs::path kContent = BUNKER_CONTENT_DIR;

class RefusingOpener final : public Platform::IUrlOpener {
public:
    bool OpenUrl(const std::string&) override { return false; }
};

// The development backend and the coder settings every start shares.
struct Backend {
    explicit Backend(const fs::path& work)
        : server([&] {
              DevServer::DevServerOptions options;
              options.dataDir = work / "backend";
              options.contentDir = kContent;
              return options;
          }()),
          coder(ZazeZode::Core::CoderSettings::Load(kContent)) {}
    DevServer::BackgroundDevServer server;
    ZazeZode::Common::Utils::AsyncResult<ZazeZode::Core::CoderSettings> coder;
};

// How the player's tutorial stands at the start: a new player's, or every entry completed
// (so that no overlay of it stands over what a benchmark measures).
enum class Tutorial { Fresh, Completed };

// The program composed and started headless on a fresh data folder, stepped to its first
// drawn frame.
struct StartedProgram {
    StartedProgram(const Backend& backend, const fs::path& data,
                   Tutorial tutorial = Tutorial::Fresh) {
        Bunker::SceneContent content = Bunker::SceneContent::ReadAhead(kContent);
        std::string failure;
        auto surface = Platform::SoftwareSurface::Create(540, 960, failure);
        auto render = std::make_unique<Platform::SdlRenderBackend>(std::move(surface));
        const std::shared_ptr<const ZazeZode::Core::Registry> registry =
            Bunker::MakeProgramRegistry();
        std::optional<Bunker::SceneRuntime> runtime =
            Bunker::MakeSceneRuntime(std::move(content), *render, true, *registry);
        Bunker::CompositionSettings settings;
        settings.contentDir = kContent;
        settings.dataDir = data;
        settings.backendUrl = backend.server.Url();
        settings.coder = backend.coder.Result();
        settings.device = std::make_shared<Platform::DesktopDeviceInfo>();
        settings.urlOpener = std::make_shared<RefusingOpener>();
        settings.quitApplication = [] {};
        settings.screensParent = runtime->frameworkRoot;
        const Bunker::Program program = Bunker::ComposeProgram(settings, registry, &*runtime);
        if (tutorial == Tutorial::Completed) {
            program.scope->coreInjectList.push_back(
                std::make_shared<TestSupport::CompletedTutorialAdapter>());
        }
        controller = program.controller;
        auto listener = std::make_unique<ZazeZode::Views::App::AppControllerListener>(controller);
        listener->SetScenePresenter(runtime->presenter);
        runtime.reset();
        Platform::EngineHostSettings hostSettings;
        hostSettings.headless = true;
        hostSettings.timing = Platform::FrameTiming::Fixed;
        host.emplace(std::move(hostSettings), std::move(render), std::move(listener));
        // The step that reports the first frame drawn also presents it.
        while (!host->FirstFrameDrawnReported()) {
            if (!host->Step()) return;
        }
        started = true;
    }

    // A new game announces the chains its first station opens, one alert after another over
    // the main screen; closes each as a player would until none comes for a second of frames.
    void CloseChainAlerts() {
        auto screens = controller->Container()->ResolveOptional<ZazeZode::Core::IScreenSystem>();
        if (!screens) return;
        const ZazeZode::Core::ScreenKey alert = ZazeZode::Game::ScreenKeys::AlertOrder::NewChain;
        const auto shown = [&] {
            auto screen = screens->FindScreenByKey(alert);
            return screen && screen->IsShowed() && !screens->IsProcessing();
        };
        for (int closed = 0; closed < 16; ++closed) {
            int frame = 0;
            for (; frame < 60 && !shown(); ++frame) {
                if (!host->Step()) return;
            }
            if (!shown()) return;
            Platform::Forget(screens->CloseScreen(alert, true));
            for (frame = 0; frame < 600 && (screens->IsProcessing() || shown()); ++frame) {
                if (!host->Step()) return;
            }
        }
    }

    std::shared_ptr<Tarnwell::AppController> controller;
    Platform::WebClient webClient;
    Platform::WebClient::Scope webScope{webClient};
    std::optional<Platform::EngineHost> host;
    bool started = false;
};

// This process's folder; the folders that interrupted runs left behind go first (those whose
// process is gone: another run's may be in use).
inline fs::path WorkFolder() {
    const std::string prefix = "bunker-startup-bench-";
    std::error_code error;
    for (fs::directory_iterator entry(fs::temp_directory_path(), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        pid_t pid = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        const auto [parsed, failure] = std::from_chars(first, last, pid);
        if (failure != std::errc() || parsed != last || pid <= 0) continue;
        std::error_code removal;
        if (::kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(entry->path(), removal);
    }
    return fs::temp_directory_path() / (prefix + std::to_string(::getpid()));
}

}  // namespace BenchProgram
