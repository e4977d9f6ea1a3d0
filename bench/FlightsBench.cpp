// Flying icons and board effects: a burst of 50 icons from a warm pool (goal: under 200 µs,
// no allocation); a frame of 300 flights, and of 300 tweens of the tween layer (goal: under
// 100 µs each); board effects played and returned in a steady stream (no allocation).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "common/random/RandomUtils.h"
#include "game/board/scene/effects/BaseEffectsController.h"
#include "game/economy/drops/DropItemsController.h"
#include "game/economy/drops/UIIconDropItem.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/ParticleSystem.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/types/TypeName.h"

namespace {

using namespace ZazeZode::Modules::DropItems;

struct Flights {
    Flights() {
        ZazeZode::Common::RandomUtils::Seed(1);
        root = Platform::Node::Create("[DropItemsSystem]");
        controller = &root->AddComponent<DropItemsController>();
        std::shared_ptr<Platform::Node> icon = Platform::Node::Create("Icon");
        icon->AddComponent<Platform::CanvasGroup>();
        auto& image = icon->AddComponent<Platform::CanvasImage>();
        auto& item = icon->AddComponent<UIIconDropItem>();
        item.icon = &image;
        icon->SetParent(root.get(), false);
        icon->SetActive(false);
        MoveScaleFadeTimings timings;
        timings.circleRadius = 100.0f;
        data = std::make_shared<UIIconDropItemData>(nullptr, 50, Platform::Vector3{500, 500, 0},
                                                    Platform::Vector3{100, 1800, 0}, &item, nullptr,
                                                    timings, nullptr, 1.0f);
        result.reserve(64);
    }

    void Burst() { controller->DropItem(data, nullptr, result); }

    std::shared_ptr<Platform::Node> root;
    DropItemsController* controller = nullptr;
    std::shared_ptr<UIIconDropItemData> data;
    std::vector<BaseDropItem*> result;
};

void BM_BurstOfFiftyIconsFromAWarmPool(benchmark::State& state) {
    Flights flights;
    flights.Burst();
    flights.controller->ClearAll();
    long allocations = 0;
    for (auto _ : state) {
        const long before = AllocationCount();
        flights.Burst();
        allocations += AllocationCount() - before;
        state.PauseTiming();
        flights.controller->ClearAll();
        state.ResumeTiming();
    }
    state.counters["allocs_per_burst"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BurstOfFiftyIconsFromAWarmPool)->Unit(benchmark::kMicrosecond);

void BM_FrameOfThreeHundredFlights(benchmark::State& state) {
    Flights flights;
    for (int i = 0; i < 6; ++i) flights.Burst();
    long allocations = 0;
    for (auto _ : state) {
        const long before = AllocationCount();
        // Small steps: the flights stay in the air for the whole run.
        flights.controller->Tick(1e-7);
        allocations += AllocationCount() - before;
    }
    state.counters["flights"] = static_cast<double>(flights.controller->FlyingCount());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOfThreeHundredFlights)->Unit(benchmark::kMicrosecond);

void BM_FrameOfThreeHundredTweens(benchmark::State& state) {
    Platform::TweenManager tweens;
    std::vector<std::shared_ptr<Platform::Node>> nodes;
    for (int i = 0; i < 300; ++i) {
        nodes.push_back(Platform::Node::Create("Icon"));
        Platform::Transform& transform = nodes.back()->GetTransform();
        auto sequence = tweens.CreateSequence();
        sequence->Append(tweens.MoveTo(transform, {100, 1800, 0}, 1.0))
            .Join(tweens.ScaleTo(transform, 1.0f, 0.3));
        sequence->SetLoops(-1);
    }
    tweens.Update(1.0 / 60.0, 1.0 / 60.0);
    for (auto _ : state) tweens.Update(1.0 / 60.0, 1.0 / 60.0);
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_FrameOfThreeHundredTweens)->Unit(benchmark::kMicrosecond);

class BenchEffects final : public Tarnwell::Game::Board::BaseEffectsController {
    BUNKER_TYPE("Bench", BenchEffects, "Bench")

protected:
    Platform::Disposable Subscribe() override { return {}; }
};

void BM_EffectsPlayedAndReturnedSteadily(benchmark::State& state) {
    using Tarnwell::Game::Board::EffectController;
    std::shared_ptr<Platform::Node> root = Platform::Node::Create("Effects");
    auto& effects = root->AddComponent<BenchEffects>();
    std::shared_ptr<Platform::Node> effect = Platform::Node::Create("Effect");
    auto& particles = effect->AddComponent<Platform::ParticleSystem>();
    particles.SetDuration(0.5f);
    effect->AddComponent<EffectController>().particleSystem = &particles;
    for (int i = 0; i < 8; ++i) {
        std::shared_ptr<Platform::Node> spark = Platform::Node::Create("Spark");
        spark->AddComponent<Platform::SpriteRenderer>();
        spark->GetTransform().SetLocalPosition({0.1f * static_cast<float>(i), 0.5f, 0.0f});
        spark->SetParent(effect.get(), false);
    }
    effect->SetParent(root.get(), false);
    effect->SetActive(false);
    effects.effectController = effect->GetComponent<EffectController>();
    std::shared_ptr<Platform::Node> slot = Platform::Node::Create("Slot");
    std::vector<EffectController*> playing;
    playing.reserve(16);
    auto round = [&] {
        for (int i = 0; i < 4; ++i) effects.PlayAt(slot->GetTransform());
        playing.clear();
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            auto* each = root->Child(i).GetComponent<EffectController>();
            if (each != nullptr && each->IsPlaying()) playing.push_back(each);
        }
        for (EffectController* each : playing) {
            each->particleSystem->Advance(0.25);
            each->Advance(0.5);
        }
    };
    round();
    long allocations = 0;
    for (auto _ : state) {
        const long before = AllocationCount();
        round();
        allocations += AllocationCount() - before;
    }
    state.counters["effects_made"] = static_cast<double>(effects.Created());
    state.counters["allocs_per_round"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EffectsPlayedAndReturnedSteadily)->Unit(benchmark::kMicrosecond);

}  // namespace
