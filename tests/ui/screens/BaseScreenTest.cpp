#include <gtest/gtest.h>

#include "core/contracts/screens/IScreenCalculator.h"
#include "platform/async/CompletionSource.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/events/PointerEventData.h"
#include "platform/engine/RectTransform.h"
#include "platform/reactive/Subject.h"
#include "tests/ui/screens/ScreenFixtures.h"
#include "ui/screens/DragRightMoveScreenOf.h"
#include "ui/screens/ScreenDisposablesExtensions.h"
#include "ui/screens/ScreenLifetimeScope.h"

namespace ScreensTests {
namespace {

// A behaviour component of a screen's view.
class CountingBehavior final : public Platform::Component, public Core::IScreenBehavior {
public:
    Platform::Task<> Init() override {
        ++inits;
        co_return;
    }
    void PostInit() override { ++postInits; }
    int inits = 0;
    int postInits = 0;
};

// Reads what the screen's scope gives the widgets of its view.
class ScopeReader final : public Platform::Component {
public:
    void Inject(Platform::IObjectResolver& resolver) override {
        disposables = resolver.ResolveOptional<ScreenDisposables>();
        calculator = resolver.ResolveOptional<Core::IScreenCalculator>();
        screen = resolver.ResolveOptional<Core::IBaseScreen>();
    }
    std::shared_ptr<ScreenDisposables> disposables;
    std::shared_ptr<Core::IScreenCalculator> calculator;
    std::shared_ptr<Core::IBaseScreen> screen;
};

// Listens, while shown, to the sources of one test: a value it takes, a value it ignores,
// and clicks that start a task which outlives the click.
struct ListenedSources {
    Platform::Subject<int> values;
    Platform::Subject<void> clicks;
    Platform::CompletionSource<void> gate;
};

class ListeningScreen final : public BaseScreen {
public:
    void Inject(Platform::IObjectResolver& resolver) override {
        BaseScreen::Inject(resolver);
        sources_ = resolver.Resolve<ListenedSources>();
    }
    Platform::Task<> Show(bool fast) override {
        SubscribeWhileAlive(sources_->values.AsObservable(), &ListeningScreen::OnValue);
        SubscribeWhileAlive(sources_->values.AsObservable(), &ListeningScreen::OnAnyValue);
        SubscribeWhileAlive(sources_->clicks.AsObservable(), &ListeningScreen::OnClick);
        co_await BaseScreen::Show(fast);
    }

    std::vector<int> values;
    int anyValues = 0;
    int clicksDone = 0;

private:
    void OnValue(int value) { values.push_back(value); }
    void OnAnyValue() { ++anyValues; }
    Platform::Task<> OnClick() {
        co_await sources_->gate.GetTask();
        ++clicksDone;
    }

    std::shared_ptr<ListenedSources> sources_;
};

class BaseScreenTest : public ScreenWorld {
protected:
    // A view with a behaviour on a child and a scope reader beside the screen.
    Core::ScreenKey AddRichScreen(const std::string& title) {
        std::shared_ptr<Platform::Node> view =
            Platform::Node::Create(title, Platform::TransformKind::Rect);
        view->AddComponent<TestScreen>();
        view->AddComponent<ScreenLifetimeScope>();
        view->AddComponent<ScopeReader>();
        std::shared_ptr<Platform::Node> child =
            Platform::Node::Create("Child", Platform::TransformKind::Rect);
        child->AddComponent<CountingBehavior>();
        child->SetParent(view.get(), false);
        auto element = std::make_shared<ReferenceScreenElement>(
            Core::ScreenKey("20000000-0000-4000-8000-000000000001"), title, kMain,
            Platform::Prefab::FromNode(*view, title));
        screens_->SetScreens({element});
        return element->Key;
    }
};

TEST_F(BaseScreenTest, TheViewIsInjectedFromItsScopeBeforeItIsCreatedAndHidden) {
    const Core::ScreenKey key = AddRichScreen("Rich");
    Start();
    std::shared_ptr<TestScreen> screen = Show(key);
    auto* reader = screen->GetComponent<ScopeReader>();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->disposables, screen->DisposablesPtr());
    EXPECT_EQ(reader->screen, screen);
    ASSERT_NE(reader->calculator, nullptr);
    EXPECT_FLOAT_EQ(reader->calculator->GetScale(), 1.0F);

    auto* behavior = screen->GetNode().Find("Child")->GetComponent<CountingBehavior>();
    EXPECT_EQ(behavior->inits, 1);
    EXPECT_EQ(behavior->postInits, 1);
    EXPECT_FLOAT_EQ(screen->CanvasGroup().Alpha(), 1.0F);
    EXPECT_TRUE(screen->CanvasGroup().Interactable());

    // Shown again while shown: no fade, the behaviours still run.
    Platform::Task<> again = screen->Show(false);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(behavior->inits, 2);
    EXPECT_EQ(behavior->postInits, 2);
}

TEST_F(BaseScreenTest, DispEndsWhenHidingStartsAndPostDispWhenItEnds) {
    const Core::ScreenKey key = AddScreen("A", kMain);
    Start();
    std::shared_ptr<TestScreen> screen = Show(key);
    bool dispEnded = false;
    bool postEnded = false;
    ScreenDisposablesExtensions::AddTo(Platform::Disposable([&] { dispEnded = true; }),
                                       screen->Disposables());
    ScreenDisposablesExtensions::AddToPost(Platform::Disposable([&] { postEnded = true; }),
                                           screen->Disposables());

    Platform::Task<> hide = screen->Hide(false);
    EXPECT_TRUE(dispEnded);
    EXPECT_FALSE(postEnded);
    EXPECT_FALSE(screen->CanvasGroup().Interactable());
    EXPECT_TRUE(screen->IsShowed()) << "still fading";
    Await(std::move(hide));
    EXPECT_TRUE(postEnded);
    EXPECT_FALSE(screen->IsShowed());
    EXPECT_FLOAT_EQ(screen->CanvasGroup().Alpha(), 0.0F);

    // Both end with the view too.
    bool late = false;
    ScreenDisposablesExtensions::AddToPost(Platform::Disposable([&] { late = true; }),
                                           screen->Disposables());
    Platform::Destroy(screen->GetNode());
    EXPECT_TRUE(late);
    EXPECT_TRUE(screen->Disposed());
}

TEST_F(BaseScreenTest, AScreenListensWhileShownWithOrWithoutTheEventsValue) {
    std::shared_ptr<Platform::Node> view =
        Platform::Node::Create("Listening", Platform::TransformKind::Rect);
    view->AddComponent<Platform::CanvasGroup>();
    view->AddComponent<ListeningScreen>();
    auto element = std::make_shared<ReferenceScreenElement>(
        Core::ScreenKey("20000000-0000-4000-8000-000000000002"), "Listening", kMain,
        Platform::Prefab::FromNode(*view, "Listening"));
    screens_->SetScreens({element});
    auto sources = std::make_shared<ListenedSources>();
    Start([&](Platform::ContainerBuilder& builder) { builder.RegisterInstance(sources); });
    std::shared_ptr<ListeningScreen> screen =
        std::dynamic_pointer_cast<ListeningScreen>(Await(system_->ShowScreen(element->Key)));
    ASSERT_NE(screen, nullptr);

    sources->values.OnNext(3);
    sources->values.OnNext(5);
    EXPECT_EQ(screen->values, (std::vector<int>{3, 5}));
    EXPECT_EQ(screen->anyValues, 2);

    // A click's task runs on after hiding; events after hiding started do nothing.
    sources->clicks.OnNext();
    Await(system_->CloseScreen(element->Key, true));
    sources->values.OnNext(7);
    sources->clicks.OnNext();
    EXPECT_EQ(screen->values, (std::vector<int>{3, 5}));
    EXPECT_EQ(screen->clicksDone, 0);
    sources->gate.TrySetResult();
    EXPECT_EQ(screen->clicksDone, 1);
}

TEST_F(BaseScreenTest, FastShowAndHideTakeNoTime) {
    const Core::ScreenKey key = AddScreen("A", kMain);
    Start();
    std::shared_ptr<TestScreen> screen = Show(key, true);
    Platform::Task<> hide = screen->Hide(true);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(screen->CanvasGroup().Alpha(), 0.0F);
    Platform::Task<> show = screen->Show(true);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FLOAT_EQ(screen->CanvasGroup().Alpha(), 1.0F);
}

TEST_F(BaseScreenTest, ATypedScreenIgnoresARecordOfAnotherType) {
    const Core::ScreenKey key = AddScreen("A", kMain);
    Start();
    std::shared_ptr<TestScreen> screen = Show(key, true, std::make_shared<TextParams>("x"));
    ASSERT_NE(screen->Params(), nullptr);
    screen->InjectParams(std::make_shared<NullScreenParams>());
    EXPECT_EQ(screen->Params(), nullptr);
}

// --- the drag-to-close screen ------------------------------------------------------------------

class RecordingScreenSystem final : public Core::IScreenSystem {
public:
    Platform::Observable<std::shared_ptr<Core::IBaseScreen>> OnScreenChanged() const override {
        return changed_.AsObservable();
    }
    std::shared_ptr<Core::IBaseScreen> CurrentScreen() const override { return nullptr; }
    bool IsProcessing() const override { return false; }
    Platform::Task<> Init() override { co_return; }
    Platform::Task<> CacheOnLoad() override { co_return; }
    Platform::Task<std::shared_ptr<Core::IBaseScreen>> ShowScreen(
        Core::ScreenKey, bool, std::shared_ptr<const Core::IScreenParams>) override {
        co_return nullptr;
    }
    Platform::Task<> CloseScreen(Core::ScreenKey, bool) override { co_return; }
    Platform::Task<> CloseScreen(std::shared_ptr<Core::IBaseScreen> screen, bool) override {
        closed.push_back(screen.get());
        co_return;
    }
    Platform::Task<> CloseAllScreens(std::vector<Core::OrderKey>, bool) override { co_return; }
    Platform::Task<> CloseAllScreens(bool) override { co_return; }
    std::optional<Core::OrderKey> FindOrderByKey(const Core::ScreenKey&) const override {
        return std::nullopt;
    }
    std::shared_ptr<Core::IBaseScreen> FindScreenByKey(const Core::ScreenKey&) const override {
        return nullptr;
    }
    std::vector<Core::IBaseScreen*> closed;

private:
    Platform::Subject<std::shared_ptr<Core::IBaseScreen>> changed_;
};

class FixedCalculator final : public Core::IScreenCalculator {
public:
    std::array<float, 2> GetScreenSize() const override { return {540.0F, 960.0F}; }
    float GetScale() const override { return 2.0F; }
};

class DragScreen final : public DragRightMoveScreen {};

class DragRightMoveScreenTest : public ScreenWorld {
protected:
    DragRightMoveScreenTest() {
        view_ = Platform::Node::Create("Drag", Platform::TransformKind::Rect);
        view_->MoveToScene(*scene_);
        screen_ = &view_->AddComponent<DragScreen>();
        std::shared_ptr<Platform::Node> content =
            Platform::Node::Create("Content", Platform::TransformKind::Rect);
        content->SetParent(view_.get(), false);
        root_ = content->GetRectTransform();
        root_->SetSizeDelta({400.0F, 800.0F});
        screen_->moveRoot = root_;
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(system_).As<Core::IScreenSystem>();
        builder.RegisterInstance(std::make_shared<FixedCalculator>()).As<Core::IScreenCalculator>();
        builder.RegisterInstance(tweens_);
        resolver_ = builder.Build();
        screen_->Inject(*resolver_);
    }

    // pixels: the drag's horizontal distance on screen; the calculator halves it.
    void EndDragBy(float pixels) {
        Platform::PointerEventData event = Drag(100.0F, 100.0F + pixels);
        screen_->OnEndDrag(event);
    }
    static Platform::PointerEventData Drag(float pressX, float x) {
        Platform::PointerEventData event;
        event.pressPosition = {pressX, 50.0F};
        event.position = {x, 80.0F};
        return event;
    }

    std::shared_ptr<Platform::Node> view_;
    DragScreen* screen_ = nullptr;
    Platform::RectTransform* root_ = nullptr;
    std::shared_ptr<RecordingScreenSystem> system_ = std::make_shared<RecordingScreenSystem>();
    std::shared_ptr<Platform::Container> resolver_;
};

TEST_F(DragRightMoveScreenTest, DraggingKeepsTheContentBetweenItsStartAndItsWidth) {
    Platform::PointerEventData left = Drag(100.0F, 40.0F);
    screen_->OnDrag(left);
    EXPECT_FLOAT_EQ(root_->AnchoredPosition().x, 0.0F);
    Platform::PointerEventData right = Drag(100.0F, 300.0F);
    screen_->OnDrag(right);
    EXPECT_FLOAT_EQ(root_->AnchoredPosition().x, 100.0F) << "200 pixels at scale 2";
    Platform::PointerEventData far = Drag(0.0F, 5000.0F);
    screen_->OnDrag(far);
    EXPECT_FLOAT_EQ(root_->AnchoredPosition().x, 400.0F);
}

TEST_F(DragRightMoveScreenTest, ReleasingAtExactlyHalfTheWidthSlidesBack) {
    EndDragBy(400.0F);  // 200 units: half of 400
    EXPECT_TRUE(system_->closed.empty());
    Seconds(0.5);
    EXPECT_FLOAT_EQ(root_->AnchoredPosition().x, 0.0F);
}

TEST_F(DragRightMoveScreenTest, ReleasingBeyondHalfTheWidthCloses) {
    EndDragBy(402.0F);
    ASSERT_EQ(system_->closed.size(), 1U);
    EXPECT_EQ(system_->closed[0], static_cast<Core::IBaseScreen*>(screen_));
}

TEST_F(DragRightMoveScreenTest, AShowWithoutItsButtonsFailsAndBothButtonsClose) {
    Platform::Task<> show = screen_->Show(true);
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_THROW(show.Result(), std::logic_error);

    Platform::Button& back = view_->AddComponent<Platform::Button>();
    std::shared_ptr<Platform::Node> other = Platform::Node::Create("Close");
    other->SetParent(view_.get(), false);
    Platform::Button& close = other->AddComponent<Platform::Button>();
    screen_->backButton = Platform::ComponentRef<Platform::Button>(&back);
    screen_->closeButton = Platform::ComponentRef<Platform::Button>(&close);
    Platform::Task<> again = screen_->Show(true);
    ASSERT_TRUE(again.IsCompleted());
    again.Result();
    back.Press();
    close.Press();
    EXPECT_EQ(system_->closed.size(), 2U);

    // The clicks end with the show.
    Platform::Task<> hide = screen_->Hide(true);
    Seconds(0.1);
    back.Press();
    EXPECT_EQ(system_->closed.size(), 2U);
}

}  // namespace
}  // namespace ScreensTests
