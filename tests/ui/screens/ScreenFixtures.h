#pragma once
// A screen system over a live scene: a hand-driven loop, scene ticks and tweens each frame,
// two orders (Main below Alert), and test screens that write what happens to them into one
// shared log.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/contracts/screens/IScreenParams.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/reactive/Disposable.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/SceneFrames.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/screens/ReferenceScreenElement.h"
#include "ui/screens/ScreenOrdersDefaultConfig.h"
#include "ui/screens/ScreenSystem.h"
#include "ui/screens/ScreensConfig.h"
#include "ui/screens/ScreensModuleConfig.h"

namespace ScreensTests {

using namespace ZazeZode;
using namespace ZazeZode::UI;

struct CallLog {
    std::vector<std::string> lines;
    // Titles of screens whose Show throws.
    std::set<std::string> failShow;

    void Add(std::string line) { lines.push_back(std::move(line)); }
    bool Has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Position of a line, or -1.
    int IndexOf(const std::string& line) const {
        auto found = std::find(lines.begin(), lines.end(), line);
        return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
    }
};

struct TextParams final : Core::IScreenParams {
    explicit TextParams(std::string value) : text(std::move(value)) {}
    std::string text;
};

class TestScreen final : public BaseScreenOf<TextParams> {
public:
    void Inject(Platform::IObjectResolver& resolver) override {
        BaseScreenOf<TextParams>::Inject(resolver);
        log_ = resolver.ResolveOptional<CallLog>();
    }
    void InjectParams(std::shared_ptr<const Core::IScreenParams> params) override {
        BaseScreenOf<TextParams>::InjectParams(params);
        Write("InjectParams");
    }
    Platform::Task<> Prepare() override {
        Write("Prepare");
        co_await BaseScreenOf<TextParams>::Prepare();
    }
    Platform::Task<> Show(bool fast) override {
        Write("Show");
        if (log_ && log_->failShow.count(Title())) throw std::runtime_error("show failed");
        co_await BaseScreenOf<TextParams>::Show(fast);
        Write("Shown");
    }
    Platform::Task<> Hide(bool fast) override {
        Write("Hide");
        co_await BaseScreenOf<TextParams>::Hide(fast);
        Write("Hidden");
    }
    Platform::Task<> OnFocused() override {
        Write("OnFocused");
        co_return;
    }
    Platform::Task<> OnFocusLost() override {
        Write("OnFocusLost");
        co_return;
    }
    void OnAfterInstantiate(std::shared_ptr<const ScreenElement> element) override {
        BaseScreenOf<TextParams>::OnAfterInstantiate(std::move(element));
        Write("Created");
    }

    std::string Title() const { return ScreenConfig() ? ScreenConfig()->Title : "?"; }

private:
    void Write(const std::string& what) {
        if (log_) log_->Add(Title() + "." + what);
    }
    std::shared_ptr<CallLog> log_;
};

// A task's outcome, recorded into a list when it ends.
template <class T>
Platform::Task<> Record(Platform::Task<T> task, std::string name,
                        std::shared_ptr<std::vector<std::string>> ended) {
    try {
        co_await std::move(task);
        ended->push_back(name);
    } catch (const std::exception&) {
        ended->push_back(name + " failed");
    }
}

class ScreenWorld : public TestSupport::LoopTest {
protected:
    inline static const Core::OrderKey kMain{"00000000-0000-4000-8000-00000000000a"};
    inline static const Core::OrderKey kAlert{"00000000-0000-4000-8000-00000000000b"};

    ScreenWorld() {
        scene_ = &scenes_.CreateScene("Screens");
        root_ = Platform::Node::Create("Root");
        root_->MoveToScene(*scene_);

        std::shared_ptr<Platform::Node> order =
            Platform::Node::Create("Order", Platform::TransformKind::Rect);
        order->AddComponent<Platform::Canvas>();
        order->AddComponent<Platform::CanvasScaler>();
        orders_->orderTemplate = Platform::Prefab::FromNode(*order, "Order");
        orders_->orders = {OrderElement{kMain, "MainOrder"}, OrderElement{kAlert, "AlertOrder"}};
        screens_->SetOrdersConfig(orders_);
        module_->ScreenOrdersConfig = orders_;
        module_->ScreensConfigs = {screens_};
        module_->BehaviourNode = root_.get();
    }

    // Builds the container and initialises the system; extra adds registrations first.
    void Start(const std::function<void(Platform::ContainerBuilder&)>& extra = {}) {
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(log_);
        builder.RegisterInstance(tweens_);
        if (extra) extra(builder);
        module_->Register(builder, nullptr);
        container_ = builder.Build();
        system_ = container_->Resolve<ScreenSystem>();
        Await(system_->Init());
    }

    ~ScreenWorld() override {
        if (container_) container_->Dispose();
    }

    Core::ScreenKey AddScreen(const std::string& title, const Core::OrderKey& order) {
        std::shared_ptr<Platform::Node> view =
            Platform::Node::Create(title, Platform::TransformKind::Rect);
        view->AddComponent<Platform::CanvasGroup>();
        view->AddComponent<TestScreen>();
        auto element = std::make_shared<ReferenceScreenElement>(
            Core::ScreenKey("10000000-0000-4000-8000-" + std::to_string(100000000000 + next_++)),
            title, order, Platform::Prefab::FromNode(*view, title));
        std::vector<std::shared_ptr<ScreenElement>> list = screens_->Screens();
        list.push_back(element);
        screens_->SetScreens(list);
        return element->Key;
    }

    void Frame(double seconds = 1.0 / 32.0) { frames_.Frame(seconds); }
    void Seconds(double seconds) { frames_.Seconds(seconds, 1.0 / 32.0); }

    template <class T>
    T Await(Platform::Task<T> task) {
        for (int i = 0; i < 400 && !task.IsCompleted(); ++i) Frame();
        EXPECT_TRUE(task.IsCompleted()) << "the task did not end";
        if constexpr (std::is_void_v<T>) {
            task.Result();
        } else {
            return std::move(task.Result());
        }
    }

    std::shared_ptr<TestScreen> Show(const Core::ScreenKey& key, bool fast = false,
                                     std::shared_ptr<const Core::IScreenParams> params = nullptr) {
        return std::dynamic_pointer_cast<TestScreen>(
            Await(system_->ShowScreen(key, fast, std::move(params))));
    }

    std::string CurrentTitle() const {
        auto current = std::dynamic_pointer_cast<TestScreen>(system_->CurrentScreen());
        return current ? current->Title() : "none";
    }

    Platform::SceneManager scenes_;
    Platform::Scene* scene_ = nullptr;
    std::shared_ptr<Platform::Node> root_;
    std::shared_ptr<Platform::TweenManager> tweens_ = std::make_shared<Platform::TweenManager>();
    std::shared_ptr<CallLog> log_ = std::make_shared<CallLog>();
    std::shared_ptr<ScreenOrdersDefaultConfig> orders_ =
        std::make_shared<ScreenOrdersDefaultConfig>();
    std::shared_ptr<ScreensConfig> screens_ = std::make_shared<ScreensConfig>();
    std::shared_ptr<ScreensModuleConfig> module_ = std::make_shared<ScreensModuleConfig>();
    std::shared_ptr<Platform::Container> container_;
    std::shared_ptr<ScreenSystem> system_;
    TestSupport::SceneFrames frames_{loop_, scenes_, *tweens_};
    int next_ = 0;
};

}  // namespace ScreensTests
