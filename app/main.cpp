// The bunker program: reads the command line, picks the window or the headless back end and
// runs the engine host with the application controller until it quits.

// main() is ours, not SDL's.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "app/ApplicationQuitPath.h"
#include "app/CompositionSettings.h"
#include "app/CoreComposition.h"
#include "app/ExitStatus.h"
#include "app/SceneRuntime.h"
#include "common/random/RandomUtils.h"
#include "core/app/AppControllerListener.h"
#include "core/coder/CoderSettings.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/device/SdlUrlOpener.h"
#include "platform/engine/EngineHost.h"
#include "platform/input/InputScript.h"
#include "platform/input/SdlInputSource.h"
#include "platform/log/Log.h"
#include "platform/net/WebClient.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SdlWindow.h"
#include "platform/render/SoftwareSurface.h"
#include "platform/store/PurchaseOverlay.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;
constexpr Platform::Color kBackgroundColor{32, 38, 46, 255};

const std::string kTag = Platform::LogTag("Bunker");

void PrintError(const std::string& text) {
    std::fprintf(stderr, "bunker: %s\n", text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // The workers that parse the configs and paint the art share a few heaps instead of one
    // each, whose spare pages would otherwise stay resident and raise the start-up peak.
    mallopt(M_ARENA_MAX, 4);
#endif
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const Bunker::AppOptionsResult parsed =
        Bunker::ParseAppOptions(args, Bunker::AppEnvironment::FromProcess(BUNKER_CONTENT_DIR));
    if (!parsed.Ok()) {
        PrintError(parsed.error);
        std::fprintf(stderr, "Try 'bunker --help'.\n");
        return kExitUsage;
    }
    const Bunker::AppOptions& options = parsed.options;
    if (options.help) {
        std::fputs(Bunker::AppUsage().c_str(), stdout);
        return 0;
    }

    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error || !std::filesystem::is_directory(options.dataDir, error)) {
        PrintError("cannot create the data folder '" + options.dataDir.string() +
                   "': " + (error ? error.message() : "not a folder"));
        return kExitFailure;
    }
    Platform::Log::Info(kTag + "Data folder: " + options.dataDir.string());
    Platform::Log::Info(kTag + "Content folder: " + options.contentDir.string());
    // Listed while the rest of the set-up runs; an exit before the scenes drops it unread.
    Bunker::SceneContent content = Bunker::SceneContent::ReadAhead(options.contentDir);
    if (options.seed) {
        Platform::Log::Info(kTag + "Seed: " + std::to_string(*options.seed));
        ZazeZode::Common::RandomUtils::Seed(*options.seed);
    }

    // A broken deployment must not write states that no other build can read.
    ZazeZode::Common::Utils::AsyncResult<ZazeZode::Core::CoderSettings> coder =
        ZazeZode::Core::CoderSettings::Load(options.contentDir);
    if (!coder.Success()) {
        PrintError(coder.ErrorMessage());
        return kExitFailure;
    }
    Platform::Rect safeArea;
    if (options.safeArea) {
        const std::optional<Platform::Rect> area =
            options.safeArea->AreaOn(static_cast<float>(kScreenWidth), kScreenHeight);
        if (!area) {
            PrintError("--safe-area: the insets leave nothing of the " +
                       std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) +
                       " screen");
            return kExitUsage;
        }
        safeArea = *area;
        Platform::Log::Info(kTag + "Safe area: " + std::to_string(static_cast<int>(area->x)) + "," +
                            std::to_string(static_cast<int>(area->y)) + " " +
                            std::to_string(static_cast<int>(area->width)) + "x" +
                            std::to_string(static_cast<int>(area->height)));
    }
    std::optional<Platform::InputScript> script;
    if (options.script) {
        std::string scriptError;
        script = Platform::InputScript::Load(*options.script, scriptError);
        if (!script) {
            PrintError("--script: " + scriptError);
            return kExitFailure;
        }
        Platform::Log::Info(kTag + "Script: " + options.script->string());
    }
    auto quitPath = std::make_shared<Bunker::ApplicationQuitPath>();
    Bunker::CompositionSettings composition;
    composition.contentDir = options.contentDir;
    composition.dataDir = options.dataDir;
    composition.backendUrl = options.backend;
    composition.openingUrl = options.openUrl;
    composition.coder = std::move(coder).Result();
    composition.device = std::make_shared<Platform::DesktopDeviceInfo>();
    composition.urlOpener = std::make_shared<Platform::SdlUrlOpener>();
    composition.quitApplication = [quitPath] { quitPath->Quit(); };
    composition.headless = options.headless;

    Platform::EngineHostSettings settings;
    settings.headless = options.headless;
    settings.maxFrames = options.frames.value_or(0);
    settings.screenshotPath = options.screenshot;

    std::unique_ptr<Platform::IRenderBackend> backend;
    std::unique_ptr<Platform::IHostEventSource> events;
    std::string failure;
    if (options.headless) {
        settings.timing = Platform::FrameTiming::Fixed;
        auto surface = Platform::SoftwareSurface::Create(kScreenWidth, kScreenHeight, failure);
        if (!surface) {
            PrintError("cannot create the headless surface: " + failure);
            return kExitFailure;
        }
        backend = std::make_unique<Platform::SdlRenderBackend>(std::move(surface));
    } else {
        Platform::SdlWindowSettings windowSettings;
        windowSettings.width = kScreenWidth;
        windowSettings.height = kScreenHeight;
        auto window = Platform::SdlWindow::Open(windowSettings, failure);
        if (!window) {
            PrintError("cannot open a window: " + failure +
                       "\nWithout a display, run with --headless.");
            return kExitFailure;
        }
        settings.timing = Platform::FrameTiming::RealTime;
        // Without vsync nothing else keeps the frame rate near a phone's.
        settings.minFrameSeconds = window->VsyncActive() ? 0.0 : 1.0 / 60.0;
        backend = std::make_unique<Platform::SdlRenderBackend>(std::move(window));
    }
    // SDL turns SIGINT and SIGTERM into a quit event, so headless runs end through the quit
    // path too; without a window nothing else arrives and runs stay repeatable.
    auto input = std::make_shared<Platform::Input>();
    events = std::make_unique<Platform::SdlInputSource>(
        input,
        Platform::Vector2{static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight)});

    bool ok = false;
    Bunker::ExitStatus status;
    {
        const std::shared_ptr<const ZazeZode::Core::Registry> registry =
            Bunker::MakeProgramRegistry();
        std::unique_ptr<ZazeZode::Views::App::AppControllerListener> listener;
        std::shared_ptr<Tarnwell::AppController> controller;
        // The scenes draw with the back end's textures, so only the host's listener (which the
        // host lets go before its back end) keeps them.
        {
            const Bunker::SceneRuntime scenes = Bunker::MakeSceneRuntime(
                std::move(content), *backend, options.headless, *registry, input, std::move(script),
                options.dataDir / "cache" / "art", safeArea);
            composition.screensParent = scenes.frameworkRoot;
            // A script's quit step ends the run as a player's quit would, states saved.
            if (scenes.script) scenes.script->SetQuit([quitPath] { quitPath->Quit(); });
            if (!options.headless) {
                composition.purchaseDialog = std::make_shared<Platform::PurchaseOverlay>(
                    scenes.scenes, composition.device->Facts().Locale);
            }
            const Bunker::Program program = Bunker::ComposeProgram(composition, registry, &scenes);
            controller = program.controller;
            listener = std::make_unique<ZazeZode::Views::App::AppControllerListener>(
                controller, kBackgroundColor);
            listener->SetScenePresenter(scenes.presenter);
        }
        Platform::EngineHost host(std::move(settings), std::move(backend), std::move(listener),
                                  std::move(events));
        host.SetTimeScale(options.timeScale);
        quitPath->Attach(&host);
        // After the host's main loop and gone before it: completions are posted to that loop.
        Platform::WebClient webClient;
        Platform::WebClient::Scope webScope(webClient);
        ok = host.Run();
        quitPath->Attach(nullptr);
        status = Bunker::SessionExitStatus(*controller);
        // The host's listener must hold the last reference: the container goes before the
        // back end whose textures it holds.
        controller.reset();
    }
    SDL_Quit();
    if (status.code != 0) {
        PrintError(status.message);
        return status.code;
    }
    return ok ? 0 : kExitFailure;
}
