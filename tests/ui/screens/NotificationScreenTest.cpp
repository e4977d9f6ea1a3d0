#include <gtest/gtest.h>

#include "platform/async/Forget.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/RectTransform.h"
#include "tests/ui/screens/ScreenFixtures.h"
#include "ui/screens/CoreScreenKeys.h"
#include "ui/screens/NotificationScreen.h"

namespace ScreensTests {
namespace {

class NotificationScreenTest : public ScreenWorld {
protected:
    NotificationScreenTest() {
        std::shared_ptr<Platform::Node> view =
            Platform::Node::Create("Notification", Platform::TransformKind::Rect);
        view->AddComponent<Platform::CanvasGroup>();
        auto& screen = view->AddComponent<NotificationScreen>();
        std::shared_ptr<Platform::Node> outer =
            Platform::Node::Create("Container", Platform::TransformKind::Rect);
        outer->SetParent(view.get(), false);
        outer->GetRectTransform()->SetAnchoredPosition({0.0F, 20.0F});
        std::shared_ptr<Platform::Node> panel =
            Platform::Node::Create("Panel", Platform::TransformKind::Rect);
        panel->SetParent(outer.get(), false);
        panel->GetRectTransform()->SetSizeDelta({500.0F, 100.0F});
        std::shared_ptr<Platform::Node> title =
            Platform::Node::Create("Title", Platform::TransformKind::Rect);
        title->SetParent(panel.get(), false);
        std::shared_ptr<Platform::Node> description =
            Platform::Node::Create("Description", Platform::TransformKind::Rect);
        description->SetParent(panel.get(), false);
        screen.container = outer->GetRectTransform();
        screen.mainContainer = panel->GetRectTransform();
        screen.title = &title->AddComponent<Platform::TextLabel>();
        screen.description = &description->AddComponent<Platform::TextLabel>();
        screens_->SetScreens({std::make_shared<ReferenceScreenElement>(
            CoreScreenKeys::NotificationOrder::NotificationScreen, "NotificationScreen", kAlert,
            Platform::Prefab::FromNode(*view, "Notification"))});
        Start();
    }

    void Notify(const std::string& title) {
        Platform::Forget(
            system_->ShowScreen(CoreScreenKeys::NotificationOrder::NotificationScreen, false,
                                std::make_shared<NotificationScreenParams>(title, "text")));
    }

    NotificationScreen* Screen() const {
        auto found =
            system_->FindScreenByKey(CoreScreenKeys::NotificationOrder::NotificationScreen);
        return dynamic_cast<NotificationScreen*>(found.get());
    }
    std::string Title() const {
        auto* label = Screen() ? Screen()->title.Get() : nullptr;
        return label ? label->Text() : "closed";
    }
};

TEST_F(NotificationScreenTest, QueuedNotificationsShowOneAfterAnotherThenTheScreenClosesOnce) {
    int changes = 0;
    Platform::Disposable subscription = system_->OnScreenChanged().Subscribe(
        [&](const std::shared_ptr<Core::IBaseScreen>&) { ++changes; });
    Notify("first");
    Notify("second");
    Notify("third");
    Seconds(0.25);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->QueueCount(), 3U);
    EXPECT_EQ(Title(), "first");
    EXPECT_FALSE(Screen()->CanvasGroup().BlocksRaycasts()) << "touches pass through";
    // Slid in by the panel's height and the container's offset.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Screen()->mainContainer->AnchoredPosition().y, -120.0F);

    Seconds(2.0);  // 2.75 s: the second one is on
    EXPECT_EQ(Title(), "second");
    Seconds(2.5);  // 5.25 s
    EXPECT_EQ(Title(), "third");
    EXPECT_TRUE(Screen()->IsShowed());
    Seconds(2.5);  // 7.75 s
    EXPECT_EQ(Screen(), nullptr) << "closed into the cache";
    EXPECT_EQ(system_->CachedCount(), 1U);
    EXPECT_EQ(changes, 3) << "each show emits; a close that leaves no screen does not";
}

TEST_F(NotificationScreenTest, ClosingAllDropsTheQueueAndTheNextOneStartsAfresh) {
    Notify("first");
    Notify("second");
    Seconds(0.5);
    NotificationScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    Await(system_->CloseAllScreens());
    EXPECT_EQ(screen->QueueCount(), 0U);
    EXPECT_FALSE(screen->IsShowed());
    EXPECT_FLOAT_EQ(screen->CanvasGroup().Alpha(), 0.0F);

    Notify("fresh");
    Seconds(0.5);
    ASSERT_EQ(Screen(), screen) << "the cached view is reused";
    EXPECT_EQ(screen->QueueCount(), 1U);
    EXPECT_EQ(Title(), "fresh");
    Seconds(2.5);
    EXPECT_EQ(Screen(), nullptr);
}

}  // namespace
}  // namespace ScreensTests
