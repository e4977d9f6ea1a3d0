// UIButton: press, release and click observables gated by the own interactable flag, the
// simulated click, and the last click position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/events/PointerEventData.h"
#include "platform/reactive/CompositeDisposable.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/widgets/UIButton.h"

namespace WidgetsTests {
namespace {

using ZazeZode::UI::UIButton;

class UIButtonTest : public WidgetWorld {
protected:
    UIButton& Started() {
        UIButton& button = Make<UIButton>("Button");
        Tick();
        subscriptions_.Add(button.OnDown().Subscribe([this] { events_.push_back("down"); }));
        subscriptions_.Add(button.OnUp().Subscribe([this] { events_.push_back("up"); }));
        subscriptions_.Add(button.OnClick().Subscribe([this] { events_.push_back("click"); }));
        button.AddListener([this] { events_.push_back("listener"); });
        return button;
    }
    // Press, release and click, as the event system delivers a tap.
    static void Tap(UIButton& button, Platform::Vector2 at) {
        Platform::PointerEventData data;
        data.position = at;
        button.OnPointerDown(data);
        button.OnPointerUp(data);
        button.OnPointerClick(data);
    }

    std::vector<std::string> events_;
    Platform::CompositeDisposable subscriptions_;
};

TEST_F(UIButtonTest, ATapFiresDownUpThenClickAndStoresWhereItLanded) {
    UIButton& button = Started();
    Tap(button, {12.0f, 34.0f});
    // OnClick hangs on the click event from the start, before listeners added later.
    EXPECT_EQ(events_, (std::vector<std::string>{"down", "up", "click", "listener"}));
    EXPECT_EQ(UIButton::ClickPositionLast().x, 12.0f);
    EXPECT_EQ(UIButton::ClickPositionLast().y, 34.0f);
    EXPECT_EQ(UIButton::ClickPositionLast().z, 0.0f);
}

TEST_F(UIButtonTest, ANonInteractableButtonFiresNothingButStillRecordsTheClickPosition) {
    UIButton& button = Started();
    button.SetInteractableState(false);
    Tap(button, {5.0f, 6.0f});
    EXPECT_TRUE(events_.empty()) << events_.size() << " events";
    EXPECT_EQ(UIButton::ClickPositionLast().x, 5.0f);
    EXPECT_EQ(UIButton::ClickPositionLast().y, 6.0f);
}

TEST_F(UIButtonTest, SimulateClickRunsTheListenersAndFiresOnClickOnlyWhileInteractable) {
    UIButton& button = Started();
    Tap(button, {1.0f, 2.0f});
    events_.clear();

    button.SimulateClick();
    EXPECT_EQ(events_, (std::vector<std::string>{"click", "listener"}));
    events_.clear();
    button.SetInteractableState(false);
    button.SimulateClick();
    EXPECT_EQ(events_, (std::vector<std::string>{"listener"}));
    EXPECT_EQ(UIButton::ClickPositionLast().x, 1.0f) << "no pointer, no new position";
}

TEST_F(UIButtonTest, DestroyingTheButtonEndsItsSubscriptions) {
    UIButton& button = Started();
    int clicks = 0;
    Platform::Disposable kept = button.OnClick().Subscribe([&clicks] { ++clicks; });
    button.SimulateClick();
    EXPECT_EQ(clicks, 1);
    std::shared_ptr<Platform::Component> alive = button.shared_from_this();
    Platform::Destroy(button.GetNode());
    Tick();
    static_cast<UIButton&>(*alive).OnClickCallback();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace WidgetsTests
