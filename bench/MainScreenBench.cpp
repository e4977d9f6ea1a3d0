// The main screen in the started program (headless, the host's fixed frame steps, drawn on
// the 540x960 software surface, against the development backend in-process): a cold start on
// a fresh data folder until the main screen is shown over its loaded board (goal: under
// 300 ms), and one frame of the main screen over a full 5x7 board, nothing changing but its
// skeletons and idle hand (goal: 83 us of CPU or less, 0.5 % of a 60 Hz frame).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "StartedProgram.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/scene/field/FieldController.h"
#include "game/board/scene/field/MainFieldController.h"
#include "game/board/scene/slots/BaseSlotController.h"
#include "game/data/keys/FieldKeys.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/mainscreen/MainScreen.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Log.h"
#include "ui/screens/ScreenSystem.h"

namespace {

namespace fs = std::filesystem;
using namespace BenchProgram;

Tarnwell::Game::Board::FieldController* Field(const StartedProgram& program) {
    auto scenes = program.controller->Container()->ResolveOptional<Platform::SceneManager>();
    Platform::Scene* scene =
        scenes ? scenes->FindSceneByBuildIndex(Tarnwell::AppController::GameSceneBuildIndex)
               : nullptr;
    auto* main =
        scene ? scene->FindFirstOfType<Tarnwell::Game::Board::MainFieldController>() : nullptr;
    return main ? main->GetFieldController() : nullptr;
}

// The main screen is shown (a new game's chain alerts may stand over it), over a field whose
// every view has loaded.
bool MainScreenReady(const StartedProgram& program) {
    auto screens = program.controller->Container()->ResolveOptional<ZazeZode::UI::ScreenSystem>();
    auto* main =
        screens ? dynamic_cast<Tarnwell::Game::UI::Main::MainScreen*>(
                      screens->FindScreenByKey(ZazeZode::Game::ScreenKeys::MainOrder::Main).get())
                : nullptr;
    const Tarnwell::Game::Board::FieldController* field = Field(program);
    return main && main->IsShowed() && !screens->IsProcessing() && field &&
           field->PendingViews() == 0;
}

// Steps until ready; false when the host stops or it takes more than a minute of frames.
bool StepUntil(StartedProgram& program, bool (*ready)(const StartedProgram&)) {
    for (int step = 0; step < 3600; ++step) {
        if (ready(program)) return true;
        if (!program.host->Step()) return false;
    }
    return ready(program);
}

void BM_ColdStartToMainScreen(benchmark::State& state) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
    const fs::path work = WorkFolder();
    const Backend backend(work);
    if (!backend.coder.Success()) {
        state.SkipWithError(backend.coder.ErrorMessage().c_str());
        return;
    }
    int run = 0;
    for (auto _ : state) {
        const fs::path data = work / ("data-" + std::to_string(run++));
        {
            StartedProgram program(backend, data);
            const bool ready = program.started && StepUntil(program, &MainScreenReady);
            // Its first frame drawn.
            if (ready) program.host->Step();
            state.PauseTiming();
            if (!ready) state.SkipWithError("the main screen was not shown");
        }
        fs::remove_all(data);
        state.ResumeTiming();
    }
    fs::remove_all(work);
}
BENCHMARK(BM_ColdStartToMainScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

bool FullFiveBySeven(const StartedProgram& program) {
    const Tarnwell::Game::Board::FieldController* field = Field(program);
    if (!field || field->PendingViews() != 0 || field->SlotControllers().size() != 35) return false;
    for (const auto& [id, slot] : field->SlotControllers()) {
        if (slot->IsEmpty() || slot->IsSetProcess()) return false;
    }
    return true;
}

// The measured frame alone, by name, for instruction counts of the frames without the set-up:
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*MeasuredFrame*'.
[[gnu::noinline]] void MeasuredFrame(StartedProgram& program) {
    program.host->Step();
}

void BM_MainScreenFrameOverFullBoard(benchmark::State& state) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
    const fs::path work = WorkFolder();
    {
        const Backend backend(work);
        // A player with a 5x7 board is long past the tutorial, whose dimmed overlay would
        // otherwise stand over the board in every frame.
        StartedProgram program(backend, work / "data", Tutorial::Completed);
        if (program.started) program.CloseChainAlerts();
        if (!program.started || !StepUntil(program, &MainScreenReady)) {
            state.SkipWithError("the main screen was not shown");
            return;
        }
        auto container = program.controller->Container();
        auto slots = container->Resolve<Tarnwell::Game::Board::SlotsManager>();
        slots->SetNewField(ZazeZode::Game::FieldKeys::Field_5x7.ToString());
        auto factory = container->Resolve<Tarnwell::Game::Board::ItemsFactory>();
        while (slots->IsHaveEmptySlot()) {
            if (!factory->CreateItem(ZazeZode::Game::MergeItemKeys::Item::Farmer_1.ToString(),
                                     std::nullopt, std::nullopt, nullptr)) {
                break;
            }
        }
        if (!StepUntil(program, &FullFiveBySeven)) {
            state.SkipWithError("the 5x7 board did not fill");
            return;
        }
        // Settled: flights, fades and the main screen's tweens over.
        for (int i = 0; i < 300; ++i) program.host->Step();
        // For telling builds apart by their pixels: the same frames of every run as pictures.
        if (const char* folder = std::getenv("BUNKER_BENCH_FRAMES")) {
            for (int shot = 0; shot < 8; ++shot) {
                for (int i = 0; i < 45; ++i) program.host->Step();
                program.host->WriteScreenshot(fs::path(folder) /
                                              ("frame-" + std::to_string(shot) + ".png"));
            }
        }
        for (auto _ : state) MeasuredFrame(program);
    }
    fs::remove_all(work);
}
BENCHMARK(BM_MainScreenFrameOverFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
