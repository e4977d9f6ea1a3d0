// A cold headless start of the program to its first drawn frame: the scene runtime from the
// content pack, the root composition, the framework's and the game's start-up steps on a fresh
// data folder (the loader's fades included: the host's fixed frame steps, drawn on the 540x960
// software surface), against the development backend served in-process on 127.0.0.1. Its
// reference is a bare SDL program that opens the same headless surface and draws one frame,
// run as a process of its own; the program prints the ratio of their wall times (goal: 3 or
// less) and the start's peak resident memory.

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "RatioReporter.h"
#include "StartedProgram.h"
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
#include "platform/log/Log.h"
#include "platform/net/WebClient.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "tools/devserver/BackgroundDevServer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace BenchProgram;

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
    const fs::path work = WorkFolder();
    const Backend backend(work);
    if (!backend.coder.Success()) {
        state.SkipWithError(backend.coder.ErrorMessage().c_str());
        return;
    }
    int run = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        const fs::path data = work / ("data-" + std::to_string(run++));
        {
            StartedProgram program(backend, data);
            state.PauseTiming();
            if (!program.started) state.SkipWithError("the host stopped before the first frame");
            frames = program.host->FrameCount();
        }
        fs::remove_all(data);
        state.ResumeTiming();
    }
    fs::remove_all(work);
    state.counters["frames"] = static_cast<double>(frames);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mib"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// A frame of the started program with nothing changing: the main screen as it stands, or the
// game loader shown again over it and faded in; the tutorial completed, so that its overlay
// does not stand over them. Goal for the loader: 0.1 ms or less.
void IdleFrame(benchmark::State& state, bool loader) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
    const fs::path work = WorkFolder();
    {
        const Backend backend(work);
        StartedProgram program(backend, work / "data", Tutorial::Completed);
        if (!program.started) {
            state.SkipWithError("the host stopped before the first frame");
            return;
        }
        program.CloseChainAlerts();
        if (loader) {
            auto screens =
                program.controller->Container()->Resolve<ZazeZode::Core::IScreenSystem>();
            Platform::Forget(
                screens->ShowScreen(ZazeZode::Game::ScreenKeys::LoadingOrder::GameLoader, true));
        }
        // Settled: animations and fades over.
        for (int i = 0; i < 120; ++i) program.host->Step();
        for (auto _ : state) program.host->Step();
    }
    fs::remove_all(work);
}
BENCHMARK_CAPTURE(IdleFrame, Main, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IdleFrame, Loader, true)->Unit(benchmark::kMicrosecond);

// The reference: the bare SDL program, started, drawing its frame and ending.
void BM_BareSdlProgramFrame(benchmark::State& state) {
    char* arguments[] = {const_cast<char*>(BUNKER_REFERENCE_SDL_FRAME), nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        if (::posix_spawn(&child, BUNKER_REFERENCE_SDL_FRAME, nullptr, nullptr, arguments,
                          environ) != 0) {
            state.SkipWithError("the reference program did not start");
            return;
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the reference program failed");
            return;
        }
    }
}
BENCHMARK(BM_BareSdlProgramFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatios::RunWithRatios(
        argc, argv,
        {{"cold start to the first frame / bare SDL frame, wall",
          "BM_ColdStartToFirstFrame/iterations:10", "BM_BareSdlProgramFrame/iterations:20",
          BenchRatios::RatioOf::Real}});
}
