// One frame of the tween manager with 2,000 live tweens: endless scale, move and fade-like
// value tweens on separate nodes, the mix a busy board and its screens run. Goal: under
// 0.3 ms a frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"

namespace {

void AdvanceLiveTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Platform::TweenManager tweens;
    std::vector<std::shared_ptr<Platform::Node>> nodes;
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        nodes.push_back(Platform::Node::Create("Animated"));
        Platform::Transform& transform = nodes.back()->GetTransform();
        std::shared_ptr<Platform::Tween> tween;
        switch (i % 3) {
            case 0:
                tween = tweens.ScaleTo(transform, 1.1f, 0.4);
                break;
            case 1:
                tween = tweens.LocalMoveTo(transform, {1, 2, 0}, 0.5);
                break;
            default: {
                float& value = values[static_cast<std::size_t>(i)];
                tween = tweens.To<float>(
                    *nodes.back(), [&value] { return value; }, [&value](float v) { value = v; },
                    1.0f, 0.3);
            }
        }
        tween->SetLoops(-1, Platform::LoopType::Yoyo);
    }
    for (auto _ : state) {
        tweens.Update(1.0 / 60.0, 1.0 / 60.0);
    }
    benchmark::DoNotOptimize(values.data());
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(AdvanceLiveTweens)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
