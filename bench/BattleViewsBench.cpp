// The battle's views: entering a battle from the adventures screen's tap until the battle
// screen shows (goal: under 300 ms, less the fixed half second the battle scene waits before
// it becomes active, whose frames are taken out at the cost of a plain frame), and one frame
// of 100 running effect alerts (goal: under 0.1 ms).

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CompositionSettings.h"
#include "app/CoreComposition.h"
#include "app/SceneRuntime.h"
#include "core/app/AppControllerListener.h"
#include "core/coder/CoderSettings.h"
#include "game/battle/model/BattleManager.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/views/BattleEffectAlertController.h"
#include "game/battle/views/ChangeHealthEffectInfo.h"
#include "game/battle/views/PoisonTickInfo.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/start/AppController.h"
#include "game/start/GameComposition.h"
#include "platform/canvas/CanvasComponents.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/device/IUrlOpener.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineHost.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/layout/LayoutComponents.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/log/Log.h"
#include "platform/net/WebClient.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "tools/devserver/BackgroundDevServer.h"
#include "ui/screens/ScreenSystem.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Tarnwell::Game::Battle::BattleEffectAlertController;
using Tarnwell::Game::Managers::Battle::BattleManager;

const fs::path kContent = BUNKER_CONTENT_DIR;

class RefusingOpener final : public Platform::IUrlOpener {
public:
    bool OpenUrl(const std::string&) override { return false; }
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void BM_EnterBattle(benchmark::State& state) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
    const fs::path work =
        fs::temp_directory_path() / ("bunker-battle-bench-" + std::to_string(::getpid()));
    DevServer::DevServerOptions backendOptions;
    backendOptions.dataDir = work / "backend";
    backendOptions.contentDir = kContent;
    DevServer::BackgroundDevServer backend(backendOptions);
    auto coder = ZazeZode::Core::CoderSettings::Load(kContent);
    if (!coder.Success()) {
        state.SkipWithError(coder.ErrorMessage().c_str());
        return;
    }
    std::string failure;
    auto surface = Platform::SoftwareSurface::Create(540, 960, failure);
    auto render = std::make_unique<Platform::SdlRenderBackend>(std::move(surface));
    const auto registry = Bunker::MakeProgramRegistry();
    std::optional<Bunker::SceneRuntime> runtime =
        Bunker::MakeSceneRuntime(kContent, *render, true, *registry);
    Bunker::CompositionSettings settings;
    settings.contentDir = kContent;
    settings.dataDir = work / "data";
    settings.backendUrl = backend.Url();
    settings.coder = coder.Result();
    settings.device = std::make_shared<Platform::DesktopDeviceInfo>();
    settings.urlOpener = std::make_shared<RefusingOpener>();
    settings.quitApplication = [] {};
    settings.screensParent = runtime->frameworkRoot;
    const Bunker::Program program = Bunker::ComposeProgram(settings, registry, &*runtime);
    const std::shared_ptr<Tarnwell::AppController> controller = program.controller;
    auto listener = std::make_unique<ZazeZode::Views::App::AppControllerListener>(controller);
    listener->SetScenePresenter(runtime->presenter);
    runtime.reset();
    Platform::EngineHostSettings hostSettings;
    hostSettings.headless = true;
    hostSettings.timing = Platform::FrameTiming::Fixed;
    {
        Platform::EngineHost host(std::move(hostSettings), std::move(render), std::move(listener));
        Platform::WebClient webClient;
        Platform::WebClient::Scope webScope(webClient);
        while (controller->CurrentLoadingStep().Value() != Tarnwell::LoadingStep::End) {
            if (!host.Step()) return state.SkipWithError("the host stopped during start-up");
        }
        const auto root = controller->Container();
        const auto battles = root->Resolve<BattleManager>();
        const auto screens = root->Resolve<ZazeZode::UI::ScreenSystem>();
        const auto equipments =
            root->Resolve<Tarnwell::Game::Managers::Battle::EquipmentsManager>();
        for (int piece = 0; piece < 6; ++piece) {
            equipments->GenerateEquipment();
            equipments->SetEquipment();
        }
        auto current = [&screens] {
            auto screen = screens->CurrentScreen();
            return screen && !screens->IsProcessing() ? screen->ScreenKey()
                                                      : ZazeZode::Core::ScreenKey();
        };
        // What a frame costs when nothing happens: the wait's frames are taken out at it.
        const auto idleStart = Clock::now();
        for (int i = 0; i < 60; ++i) host.Step();
        const double idleFrameMs = Milliseconds(Clock::now() - idleStart) / 60.0;
        const int waitFrames = static_cast<int>(0.5 * 60.0);
        double enterMs = 0.0;
        for (auto _ : state) {
            const auto tap = Clock::now();
            Platform::Task<> start = battles->StartBattle();
            while (!start.IsCompleted() ||
                   current() != ZazeZode::Game::ScreenKeys::MainOrder::Battle) {
                if (!host.Step()) break;
            }
            const double spent = Milliseconds(Clock::now() - tap) - waitFrames * idleFrameMs;
            enterMs += spent;
            state.SetIterationTime(spent / 1000.0);
            state.PauseTiming();
            Platform::Task<> booked =
                battles->EndBattle(Tarnwell::Game::Managers::Battle::BattleResult::Leave);
            Platform::Task<> back =
                battles->ShowMainScene(ZazeZode::Game::ScreenKeys::MainOrder::Equipments, nullptr);
            while (!back.IsCompleted()) host.Step();
            state.ResumeTiming();
        }
        state.counters["enter_ms_less_wait"] =
            enterMs / static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
    }
    fs::remove_all(work);
}
BENCHMARK(BM_EnterBattle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// 100 alerts of every kind running over the battle scene's templates; one iteration is one
// frame of their animations and the walk that returns the ended ones, which are shown again.
void BM_HundredAlertsFrame(benchmark::State& state) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
    Platform::ComponentRegistry components;
    Platform::RegisterCanvasComponents(components);
    Platform::RegisterLayoutComponents(components);
    Platform::RegisterSkeletonComponents(components);
    ZazeZode::Core::Registry program;
    Tarnwell::GameComposition::Register(program);
    program.RegisterComponents(components);
    Platform::ContainerBuilder builder;
    auto container = builder.Build();
    const auto prefab =
        Platform::Prefab::LoadFile(kContent / "prefabs/scenes/Battle.json", components);
    if (!prefab) return state.SkipWithError("no battle scene");
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("Battle");
    Platform::InstantiateParams params;
    params.scene = &scene;
    params.resolver = container.get();
    Platform::Node& root = scenes.Instantiate(prefab->Root(), params);
    Platform::FrameTime frame;
    frame.deltaTime = frame.unscaledDeltaTime = 1.0 / 60.0;
    scenes.Tick(frame);
    const std::vector<BattleEffectAlertController*> kinds =
        root.Find("Alerts")->GetComponents<BattleEffectAlertController>();
    std::shared_ptr<Platform::Node> anchor = Platform::Node::Create("HealthBar");
    const Tarnwell::Game::Battle::ChangeHealthEffectInfo change(-42.0f);
    const Tarnwell::Game::Battle::PoisonTickInfo ticks(2);
    auto show = [&](BattleEffectAlertController& kind) {
        kind.ShowAlert(&change, &anchor->GetTransform());
        kind.ShowAlert(&ticks, &anchor->GetTransform());
        kind.ShowAlert(nullptr, &anchor->GetTransform());
    };
    auto running = [&] {
        std::size_t count = 0;
        for (const BattleEffectAlertController* kind : kinds)
            count += kind->AlertsInProcess().size();
        return count;
    };
    for (std::size_t i = 0; running() < 100; ++i) show(*kinds[i % kinds.size()]);
    for (auto _ : state) {
        for (BattleEffectAlertController* kind : kinds) {
            for (Tarnwell::Game::Battle::BattleEffectItem* item : kind->AlertsInProcess()) {
                item->Advance(1.0f / 60.0f);
            }
            kind->ReturnEnded();
        }
        state.PauseTiming();
        for (std::size_t i = 0; running() < 100; ++i) show(*kinds[i % kinds.size()]);
        state.ResumeTiming();
    }
    state.counters["alerts"] = static_cast<double>(running());
    Platform::Destroy(root);
    container->Dispose();
}
BENCHMARK(BM_HundredAlertsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
