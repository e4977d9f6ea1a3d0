// The overlay over a small hand-built view: when it takes taps, which taps advance it, its
// dialogs, its highlight and its hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/InvertedMask.h"
#include "platform/canvas/TextLabel.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/log/LogCapture.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/HandChronometer.h"
#include "tests/support/LoopFixture.h"
#include "tests/tutorial/TutorialDoubles.h"
#include "tutorial/screens/TutorialScreen.h"
#include "ui/screens/ScreenElement.h"

namespace TutorialTests {
namespace {

using namespace ZazeZode::Modules::Tutorial::Screens;
using ZazeZode::Modules::Tutorial::TutorialBlackoutType;

// With a parent, the parent keeps the node alive, so callers may take a reference from the
// returned temporary. Without a parent the caller has to store the result, or the node is gone at
// once.
std::shared_ptr<Platform::Node> RectNode(const std::string& name, Platform::Node* parent) {
    std::shared_ptr<Platform::Node> node =
        Platform::Node::Create(name, Platform::TransformKind::Rect);
    if (parent != nullptr) node->SetParent(parent, false);
    return node;
}

// Runs the overlay by hand over real nodes. A test describes a step in TutorialParams, hands it to
// Open, lets time pass with Tick, sends taps with Tap and reads the outcome with Closed. Closing
// is only a request to the fake screen system, so a test that wants a second showing calls HideNow
// itself and, if it checks Closed again, also clears the journal.
class TutorialScreenTest : public TestSupport::LoopTest {
protected:
    TutorialScreenTest() {
        // A 1000 x 2000 screen whose world units are screen points.
        root_ = RectNode("Screen", nullptr);
        root_->GetRectTransform()->SetSizeDelta({1000.0F, 2000.0F});
        // The position is that of the centre, so the root covers 0 to 1000 and 0 to 2000, and the
        // tap positions in the tests can be compared directly with world rectangles.
        root_->GetRectTransform()->SetPosition({500.0F, 1000.0F, 0.0F});
        Platform::Node& view = *RectNode("TutorialScreen", root_.get());
        Stretch(view);
        screen_ = &view.AddComponent<TutorialScreen>();
        auto& tint = view.AddComponent<TutorialBlackoutController>();
        Platform::Node& blackout = *RectNode("Blackout", &view);
        Stretch(blackout);
        tint.blackoutImage = &blackout.AddComponent<Platform::InvertedMask>();
        screen_->blackout = &tint;
        screen_->emptyMaskTarget = RectNode("EmptyMaskTarget", &view)->GetRectTransform();
        screen_->parentToSpawn = RectNode("Spawn", &view).get();
        Stretch(*screen_->parentToSpawn);
        screen_->bottomText = RectNode("BottomText", &view).get();
        Platform::Node& dialog = *RectNode("Dialog", &view);
        screen_->dialogContainer = dialog.GetRectTransform();
        screen_->dialogText = &RectNode("Text", &dialog)->AddComponent<Platform::TextLabel>();
        screen_->pointer = RectNode("Pointer", &view)->GetRectTransform();
        // Only the bottom and top layouts exist. The centre is left out on purpose of the dialog
        // test, which expects its display to fail.
        screen_->positionContainers = {
            {DialogPositionType::Bottom, {0.0F, 240.0F}, {0.5F, 0.0F}, {0.0F, 0.0F}, {1.0F, 0.0F}},
            {DialogPositionType::Top, {0.0F, -300.0F}, {0.5F, 1.0F}, {0.0F, 1.0F}, {1.0F, 1.0F}}};

        // The object a step points at: 200 x 100 with its bottom left corner at (100, 300).
        target_ = RectNode("Target", root_.get());
        target_->GetRectTransform()->SetSizeDelta({200.0F, 100.0F});
        target_->GetRectTransform()->SetPosition({200.0F, 350.0F, 0.0F});

        screens_->AddScreen("elsewhere");
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(screens_).As<ZazeZode::Core::IScreenSystem>();
        builder.RegisterInstance(clock_).As<ZazeZode::Core::IChronometerManager>();
        builder.RegisterInstance(tweens_);
        container_ = builder.Build();
        // Injection runs after the whole view is wired and before the screen is told that it was
        // instantiated. The "overlay" key given there is the one that Closed looks for in the
        // journal.
        Platform::InjectHierarchy(view, *container_);
        screen_->OnAfterInstantiate(std::make_shared<ZazeZode::UI::ScreenElement>(
            ZazeZode::Core::ScreenKey("overlay"), "Tutorial", ZazeZode::Core::OrderKey("order")));
    }

    // Anchors at opposite corners with a zero size delta make the rectangle exactly as large as
    // its parent, so the overlay and the tint cover the whole screen.
    static void Stretch(Platform::Node& node) {
        Platform::RectTransform& rect = *node.GetRectTransform();
        rect.SetAnchorMin({0.0F, 0.0F});
        rect.SetAnchorMax({1.0F, 1.0F});
        rect.SetSizeDelta({0.0F, 0.0F});
    }

    // Shows the overlay with the record, as the screen system does.
    void Open(std::shared_ptr<TutorialParams> params) {
        // The record has to be injected before Show, which works from it. The returned task is
        // kept and not awaited, so a test can look at the overlay while the delay is still
        // running.
        params_ = std::move(params);
        screen_->InjectParams(params_);
        show_ = screen_->Show(false);
    }
    // One frame of the given unscaled length, on the loop and the game clock.
    void Tick(float seconds) {
        // The loop applies its own time scale to the frame. The clock and the tweens receive the
        // unscaled length, so slowing the loop down in a test does not slow them.
        Frame(seconds);
        clock_->Frame(seconds);
        tweens_->Update(seconds, seconds);
    }
    // Calls the handler directly, with no hit test in front of it, so whether a tap counts is
    // decided by the screen alone.
    void Tap(float x, float y) {
        Platform::PointerEventData data;
        data.position = {x, y};
        screen_->OnPointerClick(data);
    }
    void HideNow() {
        // An immediate hide must finish within the call, so the next Open can follow without a
        // frame in between.
        Platform::Task<> hide = screen_->Hide(true);
        EXPECT_TRUE(hide.IsCompleted());
    }
    // Looks at the last request only. The empty check has to come first, because back() on an
    // empty vector is undefined.
    bool Closed() const {
        return !screens_->journal.empty() && screens_->journal.back() == "close overlay";
    }
    // Makes a record that points at the target. The copy of the target is the default, so the
    // builder is called only to turn it off.
    std::shared_ptr<TutorialParams> Pointing(bool copy) {
        auto params = std::make_shared<TutorialParams>();
        params->WithPointerObject(target_.get());
        if (!copy) params->WithoutCopyObject(true);
        return params;
    }

    Platform::LogCapture log_;
    std::shared_ptr<FakeScreenSystem> screens_ = std::make_shared<FakeScreenSystem>();
    std::shared_ptr<TestSupport::HandChronometer> clock_ =
        std::make_shared<TestSupport::HandChronometer>();
    std::shared_ptr<Platform::TweenManager> tweens_ = std::make_shared<Platform::TweenManager>();
    std::shared_ptr<Platform::Container> container_;
    std::shared_ptr<Platform::Node> root_;
    std::shared_ptr<Platform::Node> target_;
    TutorialScreen* screen_ = nullptr;
    std::shared_ptr<TutorialParams> params_;
    Platform::Task<> show_;
};

TEST_F(TutorialScreenTest, TapsCountOnlyAfterTheScaledDelayAndThenHalfASecondOfRealTime) {
    loop_.SetTimeScale(0.5);
    auto params = std::make_shared<TutorialParams>();
    params->WithShowDelay(1.0F);
    Open(params);
    EXPECT_TRUE(screen_->IsShowed());
    // The screen already reports itself as shown while the delay keeps it invisible, so the flag
    // alone does not tell what the player sees.
    EXPECT_FLOAT_EQ(screen_->CanvasGroup().Alpha(), 0.0F);
    // One second of game time is two real seconds at half speed.
    Tick(1.75F);
    Tap(10, 10);
    EXPECT_FLOAT_EQ(screen_->CanvasGroup().Alpha(), 0.0F);
    // 1.75 real seconds are only 0.875 s of game time; this quarter brings it to 1.0 and the
    // overlay appears.
    Tick(0.25F);
    EXPECT_FLOAT_EQ(screen_->CanvasGroup().Alpha(), 1.0F);
    Tap(10, 10);
    EXPECT_FALSE(Closed()) << "blocked for the first half second, counted in real time";
    EXPECT_FALSE(screen_->IsInteractable());
    // The tick that revealed the overlay already counts towards the half second, so one more
    // quarter is enough: 0.25 + 0.25 = 0.5.
    Tick(0.25F);
    EXPECT_TRUE(screen_->IsInteractable());
    Tap(10, 10);
    EXPECT_TRUE(Closed());
}

TEST_F(TutorialScreenTest, WithoutADelayTheOverlayShowsAtOnce) {
    Open(std::make_shared<TutorialParams>());
    // Checked before any frame has run: without a delay the overlay is visible as soon as Show
    // returns.
    EXPECT_FLOAT_EQ(screen_->CanvasGroup().Alpha(), 1.0F);
    // Taps are still blocked for the first half second without a delay, so this tick has to come
    // before the tap.
    Tick(0.5F);
    Tap(10, 10);
    EXPECT_TRUE(Closed());
}

// The rows follow one rule. If there is a copy and the click is bound to it, only a tap on the
// copy advances, whatever IsSkipClick says. In every other case a tap anywhere advances if
// IsSkipClick is set, and none does if it is not.
TEST_F(TutorialScreenTest, WhichTapsAdvance) {
    struct Case {
        const char* name;
        bool pointed;
        bool copy;
        bool clickOnPointer;
        bool skipClick;
        bool onCopy;
        bool advances;
    };
    const std::vector<Case> cases = {
        {"copy, bound, on it", true, true, true, true, true, true},
        {"copy, bound, on it, no skip", true, true, true, false, true, true},
        {"copy, bound, beside it", true, true, true, true, false, false},
        {"copy, unbound, anywhere", true, true, false, true, false, true},
        {"copy, unbound, no skip", true, true, false, false, true, false},
        {"no copy, bound: skip decides", true, false, true, true, false, true},
        {"no copy, bound, no skip", true, false, true, false, true, false},
        {"nothing pointed", false, false, true, true, false, true},
        {"nothing pointed, no skip", false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        screens_->journal.clear();
        auto params = c.pointed ? Pointing(c.copy) : std::make_shared<TutorialParams>();
        params->WithClickOnPointer(c.clickOnPointer);
        params->IsSkipClick = c.skipClick;
        Open(params);
        Tick(0.5F);
        EXPECT_EQ(screen_->PointerInstance() != nullptr, c.copy) << c.name;
        // The target covers 100 to 300 by 300 to 400, so the first point lies on it and the second
        // is well outside. In the row without a copy the first point merely hits the place of the
        // target.
        if (c.onCopy) {
            Tap(150, 320);
        } else {
            Tap(700, 1500);
        }
        EXPECT_EQ(Closed(), c.advances) << c.name;
        // Takes the overlay and its copy down, so the next row opens from a hidden screen.
        HideNow();
    }
}

TEST_F(TutorialScreenTest, TheCopysRectangleHoldsItsLeftAndBottomEdgesButNotItsRightAndTop) {
    Open(Pointing(true));
    Tick(0.5F);
    ASSERT_NE(screen_->PointerInstance(), nullptr);
    // The copy must lie exactly over its target: centre (200, 350) and size 200 x 100 give the
    // corner (100, 300).
    const Platform::Rect rect = TutorialScreen::GetWorldRect(*screen_->PointerInstance());
    EXPECT_FLOAT_EQ(rect.x, 100.0F);
    EXPECT_FLOAT_EQ(rect.y, 300.0F);
    EXPECT_FLOAT_EQ(rect.width, 200.0F);
    EXPECT_FLOAT_EQ(rect.height, 100.0F);
    // This point has x = 100 + 200, exactly on the right edge; the next one has y = 300 + 100, on
    // the top edge. Neither counts as inside.
    Tap(300, 350);
    Tap(200, 400);
    EXPECT_FALSE(Closed()) << "right and top edges are outside";
    Tap(100, 300);
    EXPECT_TRUE(Closed()) << "the bottom left corner is inside";
}

TEST_F(TutorialScreenTest, ThreeDialogsTakeThreeTapsAndTheBackPressLeavesTheOverlayOpen) {
    auto params = std::make_shared<TutorialParams>();
    params->WithDialog({"first", DialogPositionType::Bottom})
        .WithDialog({"second", DialogPositionType::Top})
        .WithDialog(
            {"third", DialogPositionType::Center, ZazeZode::Core::TutorialPersonKey("nobody")});
    Open(params);
    Tick(0.5F);
    EXPECT_TRUE(screen_->dialogContainer->GetNode().ActiveSelf());
    EXPECT_EQ(screen_->dialogText->Text(), "first") << "without a localisation the term shows";
    // The overlay handles the back press itself by returning true, and it neither closes nor moves
    // on to the next dialog.
    EXPECT_TRUE(screen_->OnBackPress());
    EXPECT_FALSE(Closed());
    // The first dialog is up from the start, so two taps bring the second and third, and only the
    // tap after the last one closes the overlay.
    Tap(10, 10);
    EXPECT_EQ(screen_->dialogText->Text(), "second");
    EXPECT_EQ(screen_->dialogContainer->AnchorMin().y, 1.0F) << "laid out at the top";
    Tap(10, 10);
    // The text is already changed although the layout is missing; exactly one error is logged for
    // it.
    EXPECT_EQ(screen_->dialogText->Text(), "third");
    // The view has no layout for the centre: that display fails, the overlay goes on.
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error).size(), 1U);
    EXPECT_FALSE(Closed());
    Tap(10, 10);
    EXPECT_TRUE(Closed());
    // A tap after the close request must not send another one, hence the single journal entry
    // below.
    Tap(10, 10);
    EXPECT_EQ(screens_->journal.size(), 1U) << "closed once";
}

// The free area takes the place of the target that Pointing set: its rectangle is what gets
// masked, copied and pointed at. Both ways of highlighting it are run, with the rectangle itself
// and with a copy of it.
TEST_F(TutorialScreenTest, AFreeAreaIsPlacedBeforeItIsMaskedOrCopiedAndTheHandPointsAtIt) {
    for (const bool copy : {false, true}) {
        auto params = Pointing(copy);
        params->WithEmptyAreaMask(true, {500.0F, 1000.0F, 0.0F}).WithMask(true, true);
        params->EmptyMaskOffset = {0.0F, 50.0F, 0.0F};
        params->SizeEmptyArea = {300.0F, 120.0F, 0.0F};
        Open(params);
        Tick(0.5F);
        ASSERT_NE(screen_->PointerObject(), nullptr);
        EXPECT_EQ(screen_->PointerObject(), &screen_->emptyMaskTarget->GetNode());
        const Platform::RectTransform* highlighted =
            copy ? screen_->PointerInstance() : screen_->emptyMaskTarget.Get();
        ASSERT_NE(highlighted, nullptr);
        const Platform::Rect rect = TutorialScreen::GetWorldRect(*highlighted);
        // The centre is (500, 1000) plus the offset (0, 50), which is (500, 1050). With a size of
        // 300 x 120 the left edge is 500 - 150 = 350 and the bottom is 1050 - 60 = 990.
        EXPECT_FLOAT_EQ(rect.x, 350.0F) << copy;
        EXPECT_FLOAT_EQ(rect.y, 990.0F) << copy;
        EXPECT_FLOAT_EQ(rect.width, 300.0F) << copy;
        EXPECT_EQ(screen_->blackout->Hole(), highlighted) << copy;
        // The hand has arrived at the centre of the area, offset included, after the half second
        // ticked above.
        EXPECT_FLOAT_EQ(screen_->pointer->Position().x, 500.0F);
        EXPECT_FLOAT_EQ(screen_->pointer->Position().y, 1050.0F);
        HideNow();
        EXPECT_EQ(screen_->PointerInstance(), nullptr) << "the copy goes with the hide";
    }
}

TEST_F(TutorialScreenTest, WithoutTheHandTheCopyAndMaskStayAndTheHintShowsOnlyForTapsAnywhere) {
    auto params = Pointing(true);
    params->WithShowPointer(false).WithMask(true, true);
    Open(params);
    Tick(0.5F);
    EXPECT_FALSE(screen_->pointer->GetNode().ActiveSelf());
    ASSERT_NE(screen_->PointerInstance(), nullptr);
    // The hole follows the copy and not the original, since the copy is what the player is meant
    // to tap.
    EXPECT_EQ(screen_->blackout->Hole(), screen_->PointerInstance());
    EXPECT_FALSE(screen_->bottomText->ActiveSelf()) << "only a tap on the copy advances";
    HideNow();

    // The same record is shown again with the click no longer bound to the copy, so a tap anywhere
    // advances and the hint applies.
    params->WithClickOnPointer(false);
    Open(params);
    // The hint waits for the same half second as the taps: it is still hidden after 0.25 s and
    // visible after 0.5 s.
    Tick(0.25F);
    EXPECT_FALSE(screen_->bottomText->ActiveSelf()) << "not while taps are blocked";
    Tick(0.25F);
    EXPECT_TRUE(screen_->bottomText->ActiveSelf());
}

TEST_F(TutorialScreenTest, TheCopyShowsThePicturesTheTargetLoadedForItself) {
    auto& loaded = RectNode("Icon", target_.get())->AddComponent<Platform::CanvasImage>();
    // The picture is given to the target's image while the test runs, as a loader would do it. The
    // copy has to end up with this same sprite object.
    auto picture = std::make_shared<Platform::Sprite>();
    loaded.SetSprite(picture);
    RectNode("Empty", target_.get())->AddComponent<Platform::CanvasImage>();
    Open(Pointing(true));
    Tick(0.5F);
    ASSERT_NE(screen_->PointerInstance(), nullptr);
    // Inactive images are included in the search, so the count of two covers everything the copy
    // holds.
    const std::vector<Platform::CanvasImage*> images =
        screen_->PointerInstance()->GetNode().GetComponentsInChildren<Platform::CanvasImage>(true);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->GetSprite(), picture);
    EXPECT_EQ(images[1]->GetSprite(), nullptr) << "an image without a picture stays without";
}

TEST_F(TutorialScreenTest, TheHandGlidesToTheTargetInHalfASecondAndFollowsIt) {
    screen_->pointer->SetPosition({900.0F, 1900.0F, 0.0F});
    auto params = Pointing(true);
    params->WithPointerOffset({0.0F, -20.0F, 0.0F});
    Open(params);
    EXPECT_TRUE(screen_->pointer->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(screen_->pointer->Position().x, 900.0F) << "starts where it was";
    Tick(0.25F);
    // Half of the half second has passed, so the hand is halfway: 900 + (200 - 900) x 0.5 = 550.
    EXPECT_FLOAT_EQ(screen_->pointer->Position().x, 550.0F);
    Tick(0.25F);
    EXPECT_FLOAT_EQ(screen_->pointer->Position().x, 200.0F);
    // The target's height of 350 plus the offset of -20 gives 330.
    EXPECT_FLOAT_EQ(screen_->pointer->Position().y, 330.0F);
    // The glide is over by now, so the hand should be on the moved target after a single tick
    // instead of gliding again.
    target_->GetRectTransform()->SetPosition({400.0F, 350.0F, 0.0F});
    Tick(0.25F);
    EXPECT_FLOAT_EQ(screen_->pointer->Position().x, 400.0F);
    EXPECT_FLOAT_EQ(screen_->PointerInstance()->Position().x, 400.0F) << "the copy follows too";
}

TEST_F(TutorialScreenTest, AWalkingHandLoopsAlongItsPathFromTheTarget) {
    auto params = Pointing(false);
    params->WithMovePointer(true, {{100.0F, 100.0F, 0.0F}, {300.0F, 100.0F, 0.0F}});
    params->WithPointerOffset({0.0F, 10.0F, 0.0F}).WithPointerRotation(30.0F);
    Open(params);
    EXPECT_FLOAT_EQ(screen_->pointer->Position().x, 200.0F) << "it starts on the target";
    EXPECT_FLOAT_EQ(screen_->pointer->Rotation(), 30.0F);
    // The hand leaves the target for the first point, goes on to the second and returns to the
    // first. Each leg takes four ticks of 0.2 s, also the shorter one from 200 to 100.
    const std::vector<float> xs = {100.0F, 300.0F, 100.0F};
    for (const float x : xs) {
        for (int i = 0; i < 4; ++i) Tick(0.2F);
        EXPECT_NEAR(screen_->pointer->Position().x, x, 1e-3);
        // The offset applies to the path as well: the points lie at 100, and 100 + 10 = 110.
        EXPECT_NEAR(screen_->pointer->Position().y, 110.0F, 1e-3);
    }
    // The hand has just reached 100, so its next leg would lead to 300. Reaching 100 again after
    // the reopening shows that the walk began anew.
    HideNow();
    Open(params);
    for (int i = 0; i < 4; ++i) Tick(0.2F);
    EXPECT_NEAR(screen_->pointer->Position().x, 100.0F, 1e-3)
        << "each showing starts at the first point";
}

TEST_F(TutorialScreenTest, ATargetDestroyedWhileShownCountsAsNone) {
    Open(Pointing(true));
    Tick(0.5F);
    // The fixture still holds its pointer to the node, so the overlay must notice the destruction
    // itself and cannot rely on the last owner going away.
    Platform::Destroy(*target_);
    // The overlay drops the target, its copy and the hand while frames run, so one tick is needed
    // before the checks.
    Tick(0.25F);
    EXPECT_EQ(screen_->PointerObject(), nullptr);
    EXPECT_EQ(screen_->PointerInstance(), nullptr) << "a copy of nothing goes";
    EXPECT_FALSE(screen_->pointer->GetNode().ActiveSelf());
    // This point is outside the former copy, where the bound click would have refused it a moment
    // ago.
    Tap(700, 1500);
    EXPECT_TRUE(Closed()) << "with nothing pointed at, a tap anywhere advances";
}

}  // namespace
}  // namespace TutorialTests
