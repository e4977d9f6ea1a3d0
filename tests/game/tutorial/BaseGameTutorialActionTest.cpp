/*
 * Runs the tutorial's text and pointing steps against a fake screen system and checks what they
 * show, when they end and how they fail. The fixture puts the action on a host node and injects a
 * container that holds the fake. Run starts a step, keeps its task and passes one frame; the test
 * then reads the overlay's parameters or the fake's journal, and closing the overlay lets the step
 * finish. The fake's current screen and processing flag decide when an overlay may open, so tests
 * set them before passing frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/tutorial/BaseGameTutorialAction.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "tests/support/LoopFixture.h"
#include "tests/tutorial/TutorialDoubles.h"

namespace {

using Tarnwell::UI::Tutorial::BaseGameTutorialAction;
using ZazeZode::Modules::Tutorial::TutorialBlackoutType;
using ZazeZode::Modules::Tutorial::Screens::TutorialParams;
using ZazeZode::Modules::Tutorial::Screens::TutorialScreenKeys;

// Has no behaviour; it gives the action template a screen type and sits on the same node as the
// action.
class HostScreen : public Platform::Component {};

// Opens the protected steps to the test.
class HostAction final : public BaseGameTutorialAction<HostScreen> {
public:
    using BaseGameTutorialAction::PointToArea;
    using BaseGameTutorialAction::PointToButton;
    using BaseGameTutorialAction::PointToObject;
    using BaseGameTutorialAction::PointToPriceButton;
};

class BaseGameTutorialActionTest : public TestSupport::LoopTest {
protected:
    // The overlay's screen has to be known to the fake before a step asks for it, and the action
    // has to be injected before its first step.
    BaseGameTutorialActionTest() {
        overlay_ = &screens_->AddScreen(TutorialScreenKeys::TutorialOrder::Tutorial.ToString());
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(screens_).As<ZazeZode::Core::IScreenSystem>();
        container_ = builder.Build();
        host_ = Platform::Node::Create("Host");
        host_->AddComponent<HostScreen>();
        action_ = &host_->AddComponent<HostAction>();
        action_->Inject(*container_);
    }

    // The task is kept in the fixture so that the step can go on over later frames. Starting
    // another step replaces it, so a test closes the overlay first.
    void Run(Platform::Task<> step) {
        step_ = std::move(step);
        Frame();
    }
    // False both for a step still waiting and for one that failed.
    bool Done() const { return step_.IsCompletedSuccessfully(); }
    // Passes no frame, so the step must have failed by the time it returns its task. Result
    // rethrows the stored exception, which lets its type be checked.
    template <class Error>
    static void ExpectFailure(Platform::Task<> step) {
        ASSERT_TRUE(step.IsFaulted());
        EXPECT_THROW(step.Result(), Error);
    }
    // Null when nothing was shown or when the parameters are of another type.
    const TutorialParams* ShownParams() const {
        return dynamic_cast<const TutorialParams*>(overlay_->params.get());
    }
    // Only marks the screen as no longer shown; the frame after it lets the waiting step notice.
    void CloseOverlay() {
        overlay_->showed = false;
        Frame();
    }

    std::shared_ptr<TutorialTests::FakeScreenSystem> screens_ =
        std::make_shared<TutorialTests::FakeScreenSystem>();
    std::shared_ptr<Platform::Container> container_;
    // Borrowed, as is action_: the screen comes from screens_ and the action from host_.
    TutorialTests::FakeScreen* overlay_ = nullptr;
    std::shared_ptr<Platform::Node> host_;
    HostAction* action_ = nullptr;
    // Declared last and so destroyed first, while the node, container and fake that an unfinished
    // step may use still exist.
    Platform::Task<> step_;
};

// The overlay must receive the very object passed in, hence the comparison of pointers; the step
// then stays open for as long as the overlay does.
TEST_F(BaseGameTutorialActionTest, ShowTextShowsTheRecordUnchangedAndEndsWhenTheOverlayIsGone) {
    auto params = std::make_shared<TutorialParams>();
    params->WithBlackout(TutorialBlackoutType::Low, false);
    Run(action_->ShowText(params));

    EXPECT_EQ(
        screens_->journal,
        std::vector<std::string>{"show " + TutorialScreenKeys::TutorialOrder::Tutorial.ToString()});
    EXPECT_EQ(ShownParams(), params.get());
    EXPECT_EQ(params->BlackoutType, TutorialBlackoutType::Low);
    EXPECT_TRUE(params->ShowPointer);
    Frames(3);
    EXPECT_FALSE(Done());
    CloseOverlay();
    EXPECT_TRUE(Done());
}

// One record serves two steps in a row, so the second target must take the place of the first and
// stay after the overlay has closed.
TEST_F(BaseGameTutorialActionTest, PointToObjectReplacesTheTargetAndTheRecordKeepsTheLastOne) {
    auto params = std::make_shared<TutorialParams>();
    std::shared_ptr<Platform::Node> first = Platform::Node::Create("First");
    std::shared_ptr<Platform::Node> second = Platform::Node::Create("Second");
    Run(action_->PointToObject(params, first.get()));
    CloseOverlay();
    Run(action_->PointToObject(params, second.get()));
    EXPECT_EQ(params->PointerObject.Get(), second.get());
    CloseOverlay();
    EXPECT_TRUE(Done());
    EXPECT_EQ(params->PointerObject.Get(), second.get());
    // A target that is gone reads as none.
    second.reset();
    EXPECT_EQ(params->PointerObject.Get(), nullptr);
}

TEST_F(BaseGameTutorialActionTest, PointToAreaHighlightsWithoutAHandAndKeepsAChosenBlackout) {
    struct Case {
        TutorialBlackoutType configured;
        TutorialBlackoutType shown;
    };
    // Only None is raised, to Medium; a blackout that was chosen passes through as it is, even the
    // weaker Low.
    const std::vector<Case> cases = {
        {TutorialBlackoutType::None, TutorialBlackoutType::Medium},
        {TutorialBlackoutType::Low, TutorialBlackoutType::Low},
        {TutorialBlackoutType::High, TutorialBlackoutType::High},
        {TutorialBlackoutType::Full, TutorialBlackoutType::Full},
    };
    std::shared_ptr<Platform::Node> area = Platform::Node::Create("Area");
    for (const Case& c : cases) {
        auto params = std::make_shared<TutorialParams>();
        params->BlackoutType = c.configured;
        // Set to false beforehand so that a step that switched it on would be caught.
        params->SmoothMask = false;
        Run(action_->PointToArea(params, area.get()));
        EXPECT_EQ(params->BlackoutType, c.shown);
        EXPECT_EQ(params->PointerObject.Get(), area.get());
        EXPECT_FALSE(params->ShowPointer);
        EXPECT_FALSE(params->ClickOnPointer);
        EXPECT_TRUE(params->ShowMask);
        EXPECT_TRUE(params->DontCopyObject);
        EXPECT_FALSE(params->SmoothMask) << "the configured edge stays";
        // Each case must end its step before the next one starts on the same overlay.
        CloseOverlay();
    }
}

// Clicks are counted at three points: none while the overlay is shown, one in the frame after it
// closes, and still one two frames later.
TEST_F(BaseGameTutorialActionTest, PointToButtonPressesOnceAfterTheOverlayHasGone) {
    std::shared_ptr<Platform::Node> node = Platform::Node::Create("Button");
    ZazeZode::UI::UIButton& button = node->AddComponent<ZazeZode::UI::UIButton>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    auto params = std::make_shared<TutorialParams>();
    Run(action_->PointToButton(params, &button));
    EXPECT_EQ(params->PointerObject.Get(), node.get());
    Frames(2);
    EXPECT_EQ(clicks, 0);
    CloseOverlay();
    EXPECT_EQ(clicks, 1);
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(BaseGameTutorialActionTest, PointToPriceButtonPressesItsOwnButton) {
    std::shared_ptr<Platform::Node> node = Platform::Node::Create("Price");
    auto& price = node->AddComponent<Tarnwell::Game::UI::PriceButton>();
    ZazeZode::UI::UIButton& button = node->AddComponent<ZazeZode::UI::UIButton>();
    // No prefab wires the price to its button here, so the reference is set by hand.
    price.button = Platform::ComponentRef<ZazeZode::UI::UIButton>(&button);
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    Run(action_->PointToPriceButton(std::make_shared<TutorialParams>(), &price));
    EXPECT_EQ(clicks, 0);
    CloseOverlay();
    EXPECT_EQ(clicks, 1);
}

// Goes through the three states the step must tell apart: its own screen on top, another screen
// over it, and that screen on its way out.
TEST_F(BaseGameTutorialActionTest, TheOverlayWaitsUntilNothingCoversTheStepsOwnScreen) {
    const std::string overlayKey = TutorialScreenKeys::TutorialOrder::Tutorial.ToString();
    // The step's screen itself is current and shown: the overlay opens at once.
    TutorialTests::FakeScreen& own = screens_->AddScreen("own");
    // This action sits on the fake screen's own node, which ties it to the screen "own"; the
    // fixture's action is on a plain node.
    HostAction& onOwn = own.GetNode().AddComponent<HostAction>();
    onOwn.Inject(*container_);
    screens_->SetCurrent("own", true);
    Run(onOwn.ShowText(std::make_shared<TutorialParams>()));
    EXPECT_EQ(screens_->journal, std::vector<std::string>{"show " + overlayKey});
    CloseOverlay();
    ASSERT_TRUE(Done());
    // Cleared so that the checks below see only what the second step shows.
    screens_->journal.clear();

    // An alert that came first, then its close under way, hold the overlay back.
    screens_->AddScreen("alert");
    screens_->SetCurrent("alert", true);
    Run(onOwn.ShowText(std::make_shared<TutorialParams>()));
    Frames(3);
    EXPECT_TRUE(screens_->journal.empty()) << "not over the alert";
    // The alert is no longer shown but the system is still busy, so the step has to wait for the
    // processing to end as well.
    screens_->processing = true;
    screens_->SetCurrent("alert", false);
    Frames(3);
    EXPECT_TRUE(screens_->journal.empty()) << "not while the alert closes";
    screens_->processing = false;
    // With its own screen current again and nothing in progress, a single frame is enough to open
    // the overlay.
    screens_->SetCurrent("own", true);
    Frames(1);
    EXPECT_EQ(screens_->journal, std::vector<std::string>{"show " + overlayKey});
    CloseOverlay();
    EXPECT_TRUE(Done());
}

TEST_F(BaseGameTutorialActionTest, AMissingButtonOrOverlayFailsTheStep) {
    auto params = std::make_shared<TutorialParams>();
    // A null button is refused before the overlay is asked for, which the empty journal confirms.
    ExpectFailure<std::invalid_argument>(action_->PointToButton(params, nullptr));
    ExpectFailure<std::invalid_argument>(action_->PointToPriceButton(params, nullptr));
    EXPECT_TRUE(screens_->journal.empty()) << "no overlay opens for a missing button";

    // A screen system to which no tutorial screen was added.
    auto without = std::make_shared<TutorialTests::FakeScreenSystem>();
    Platform::ContainerBuilder builder;
    builder.RegisterInstance(without).As<ZazeZode::Core::IScreenSystem>();
    std::shared_ptr<Platform::Container> container = builder.Build();
    // Injecting again replaces the screen system the action uses, so ShowText now finds no overlay
    // and fails with a different error type.
    action_->Inject(*container);
    ExpectFailure<std::runtime_error>(action_->ShowText(params));
}

}  // namespace
