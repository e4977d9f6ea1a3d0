// Showing a screen that waits in the screen system's cache: a view with a canvas group and a
// few children, shown over another screen of its order and closed again, both fast. Goal:
// a cached show under 1 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/async/MainLoop.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/TextLabel.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/tween/TweenManager.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ReferenceScreenElement.h"
#include "ui/screens/ScreenOrdersDefaultConfig.h"
#include "ui/screens/ScreenSystem.h"
#include "ui/screens/ScreensConfig.h"
#include "ui/screens/ScreensModuleConfig.h"

namespace {

using namespace ZazeZode;
using namespace ZazeZode::UI;

class PlainScreen final : public BaseScreen {};

std::shared_ptr<const Platform::Prefab> ScreenTemplate(const std::string& name) {
    std::shared_ptr<Platform::Node> view =
        Platform::Node::Create(name, Platform::TransformKind::Rect);
    view->AddComponent<Platform::CanvasGroup>();
    view->AddComponent<PlainScreen>();
    for (int i = 0; i < 8; ++i) {
        std::shared_ptr<Platform::Node> child =
            Platform::Node::Create("Label" + std::to_string(i), Platform::TransformKind::Rect);
        child->AddComponent<Platform::TextLabel>().SetText("text");
        child->SetParent(view.get(), false);
    }
    return Platform::Prefab::FromNode(*view, name);
}

void ShowCachedScreen(benchmark::State& state) {
    Platform::MainLoop loop(1);
    Platform::MainLoop::Scope scope(loop);
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("Bench");
    std::shared_ptr<Platform::Node> root = Platform::Node::Create("Root");
    root->MoveToScene(scene);

    const Core::OrderKey main{"00000000-0000-4000-8000-00000000000a"};
    const Core::ScreenKey below{"00000000-0000-4000-8000-000000000001"};
    const Core::ScreenKey cached{"00000000-0000-4000-8000-000000000002"};
    auto orders = std::make_shared<ScreenOrdersDefaultConfig>();
    std::shared_ptr<Platform::Node> order =
        Platform::Node::Create("Order", Platform::TransformKind::Rect);
    order->AddComponent<Platform::Canvas>();
    order->AddComponent<Platform::CanvasScaler>();
    orders->orderTemplate = Platform::Prefab::FromNode(*order, "Order");
    orders->orders = {OrderElement{main, "MainOrder"}};
    auto screens = std::make_shared<ScreensConfig>();
    screens->SetScreens(
        {std::make_shared<ReferenceScreenElement>(below, "Below", main, ScreenTemplate("Below")),
         std::make_shared<ReferenceScreenElement>(cached, "Cached", main,
                                                  ScreenTemplate("Cached"))});
    auto module = std::make_shared<ScreensModuleConfig>();
    module->ScreenOrdersConfig = orders;
    module->ScreensConfigs = {screens};
    module->BehaviourNode = root.get();

    Platform::ContainerBuilder builder;
    builder.RegisterInstance(std::make_shared<Platform::TweenManager>());
    module->Register(builder, nullptr);
    std::shared_ptr<Platform::Container> container = builder.Build();
    std::shared_ptr<ScreenSystem> system = container->Resolve<ScreenSystem>();
    Platform::Task<> init = system->Init();
    Platform::Task<std::shared_ptr<Core::IBaseScreen>> first = system->ShowScreen(below, true);
    Platform::Task<std::shared_ptr<Core::IBaseScreen>> warm = system->ShowScreen(cached, true);
    std::shared_ptr<Core::IBaseScreen> screen = warm.Result();
    Platform::Task<> park = system->CloseScreen(screen, true);
    if (!park.IsCompleted() || system->CachedCount() != 1) {
        state.SkipWithError("the cached screen is not in the cache");
        return;
    }

    for (auto _ : state) {
        Platform::Task<std::shared_ptr<Core::IBaseScreen>> show = system->ShowScreen(cached, true);
        benchmark::DoNotOptimize(show.Result());
        state.PauseTiming();
        Platform::Task<> close = system->CloseScreen(screen, true);
        close.Result();
        state.ResumeTiming();
    }
    container->Dispose();
}
BENCHMARK(ShowCachedScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
