// A cold headless start of the program to LoadingStep End: the scene runtime from the content
// pack, the root composition, the framework's and the game's start-up steps on a fresh data
// folder, against the development backend served in-process on 127.0.0.1. Goal: under 300 ms.

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/CompositionSettings.h"
#include "app/CoreComposition.h"
#include "app/SceneRuntime.h"
#include "core/app/AppControllerListener.h"
#include "core/coder/CoderSettings.h"
#include "game/start/AppController.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/device/IUrlOpener.h"
#include "platform/engine/EngineHost.h"
#include "platform/log/Log.h"
#include "platform/net/WebClient.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "tools/devserver/BackgroundDevServer.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = BUNKER_CONTENT_DIR;

class RefusingOpener final : public Platform::IUrlOpener {
public:
    bool OpenUrl(const std::string&) override { return false; }
};

void BM_ColdStartToEnd(benchmark::State& state) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
    const fs::path work =
        fs::temp_directory_path() / ("bunker-startup-bench-" + std::to_string(::getpid()));
    // The development backend on its own thread for the whole run.
    DevServer::DevServerOptions backendOptions;
    backendOptions.dataDir = work / "backend";
    backendOptions.contentDir = kContent;
    DevServer::BackgroundDevServer backend(backendOptions);
    ZazeZode::Common::Utils::AsyncResult<ZazeZode::Core::CoderSettings> coder =
        ZazeZode::Core::CoderSettings::Load(kContent);
    if (!coder.Success()) {
        state.SkipWithError(coder.ErrorMessage().c_str());
        return;
    }
    int run = 0;
    for (auto _ : state) {
        const fs::path data = work / ("data-" + std::to_string(run++));
        std::string failure;
        auto surface = Platform::SoftwareSurface::Create(540, 960, failure);
        auto render = std::make_unique<Platform::SdlRenderBackend>(std::move(surface));
        std::optional<Bunker::SceneRuntime> runtime =
            Bunker::MakeSceneRuntime(kContent, *render, true);
        Bunker::CompositionSettings settings;
        settings.contentDir = kContent;
        settings.dataDir = data;
        settings.backendUrl = backend.Url();
        settings.coder = coder.Result();
        settings.device = std::make_shared<Platform::DesktopDeviceInfo>();
        settings.urlOpener = std::make_shared<RefusingOpener>();
        settings.quitApplication = [] {};
        settings.components = runtime->registry;
        settings.screensParent = runtime->frameworkRoot;
        std::shared_ptr<ZazeZode::Core::CoreLifetimeScope> scope =
            Bunker::MakeCoreLifetimeScope(settings);
        scope->coreInjectList.push_back(runtime->InjectAdapter());
        auto controller = std::make_shared<Tarnwell::AppController>(scope);
        auto listener = std::make_unique<ZazeZode::Views::App::AppControllerListener>(controller);
        listener->SetScenePresenter(runtime->presenter);
        runtime.reset();
        Platform::EngineHostSettings hostSettings;
        hostSettings.headless = true;
        hostSettings.timing = Platform::FrameTiming::Fixed;
        {
            Platform::EngineHost host(std::move(hostSettings), std::move(render),
                                      std::move(listener));
            Platform::WebClient webClient;
            Platform::WebClient::Scope webScope(webClient);
            scope->coreInjectList.push_back(Bunker::ApplicationInjectAdapter(host));
            while (controller->CurrentLoadingStep().Value() != Tarnwell::LoadingStep::End) {
                if (!host.Step()) {
                    state.SkipWithError("the host stopped before the end of start-up");
                    break;
                }
            }
            state.PauseTiming();
        }
        fs::remove_all(data);
        state.ResumeTiming();
    }
    fs::remove_all(work);
}
BENCHMARK(BM_ColdStartToEnd)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
