// One rebuild of a layout group of 200 children, each with a layout element: a column with
// padding and spacing, and a grid. Goal: under 0.5 ms a rebuild.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/layout/GridLayoutGroup.h"
#include "platform/engine/layout/LayoutElement.h"
#include "platform/engine/layout/LayoutRebuilder.h"
#include "platform/engine/layout/VerticalLayoutGroup.h"

namespace {

template <class Group>
void Rebuild(benchmark::State& state) {
    const int children = static_cast<int>(state.range(0));
    Platform::SceneManager scenes;
    auto root = Platform::Node::Create("Group", Platform::TransformKind::Rect);
    root->MoveToScene(scenes.CreateScene("Layout"));
    root->GetRectTransform()->SetSizeDelta({1080, 1920});
    auto& group = root->AddComponent<Group>();
    group.SetPadding({10, 10, 20, 20});
    for (int i = 0; i < children; ++i) {
        auto child = Platform::Node::Create("Child", Platform::TransformKind::Rect);
        child->SetParent(root.get(), false);
        auto& element = child->AddComponent<Platform::LayoutElement>();
        element.SetPreferredHeight(40.0f + static_cast<float>(i % 5));
        element.SetMinWidth(100.0f);
    }
    for (auto _ : state) {
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*root->GetRectTransform());
    }
    benchmark::DoNotOptimize(root->Child(0).GetRectTransform()->AnchoredPosition());
}
BENCHMARK_TEMPLATE(Rebuild, Platform::VerticalLayoutGroup)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Rebuild, Platform::GridLayoutGroup)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
