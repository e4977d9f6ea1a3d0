#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/events/CanvasPointLocator.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInput.h"
#include "tests/platform/canvas/PointerFixture.h"

namespace {

using namespace Platform;
using CanvasTests::PointerWorld;

// Writes every event it gets as "name:event".
class Recorder final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(&log) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData& data) override {
        Write("begin-drag");
        pressPosition = data.pressPosition;
    }
    void OnDrag(PointerEventData& data) override {
        Write("drag");
        lastPosition = data.position;
    }
    void OnEndDrag(PointerEventData&) override { Write("end-drag"); }

    Vector2 pressPosition;
    Vector2 lastPosition;

private:
    void Write(const char* event) { log_->push_back(GetNode().Name() + ":" + event); }
    std::vector<std::string>* log_;
};

// Takes clicks only, so a drag handler above it decides about drags.
class ClickRecorder final : public Component, public IPointerClickHandler {
public:
    explicit ClickRecorder(std::vector<std::string>& log) : log_(&log) {}
    void OnPointerClick(PointerEventData&) override {
        log_->push_back(GetNode().Name() + ":click");
    }

private:
    std::vector<std::string>* log_;
};

class PointerEventsTest : public PointerWorld {};

TEST_F(PointerEventsTest, TheTopTargetWinsAcrossCanvasesAndGroups) {
    Node& back = AddCanvas("Back", 0);
    AddImage(back, "Floor", 0, 0, 240, 320);
    Node& front = AddCanvas("Front", 5);
    // Drawn later, so on top of "Floor" although its canvas comes first in the scene.
    front.SetSiblingIndex(0);
    Node& panel = AddImage(front, "Panel", 0, 0, 100, 100);
    Node& first = AddImage(panel, "First", 10, 10, 50, 50);
    Node& second = AddImage(panel, "Second", 30, 30, 50, 50);
    Step();

    struct Case {
        const char* change;
        std::function<void()> apply;
        Vector2 point;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"outside the front canvas's images", [] {}, {200, 300}, "Floor"},
        {"higher sorting order", [] {}, {5, 5}, "Panel"},
        {"later sibling", [] {}, {40, 40}, "Second"},
        {"not a raycast target",
         [&] { second.GetComponent<CanvasImage>()->SetRaycastTarget(false); },
         {40, 40},
         "First"},
        {"group that does not block raycasts",
         [&] { first.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
         {40, 40},
         "Panel"},
        {"non-interactable groups still block",
         [&] { panel.AddComponent<CanvasGroup>().SetInteractable(false); },
         {40, 40},
         "Panel"},
        {"disabled graphic",
         [&] { panel.GetComponent<CanvasImage>()->SetEnabled(false); },
         {40, 40},
         "Floor"},
        {"inactive canvas", [&] { front.SetActive(false); }, {5, 5}, "Floor"},
        {"lower order raised above",
         [&] {
             front.SetActive(true);
             panel.GetComponent<CanvasImage>()->SetEnabled(true);
             back.GetComponent<Canvas>()->SetSortingOrder(9);
         },
         {5, 5},
         "Floor"},
    };
    for (const Case& test : cases) {
        test.apply();
        Renderer().CollectRaycastTargets(*scenes_);
        EXPECT_EQ(TopName(test.point.x, test.point.y), test.expected) << test.change;
    }
    EXPECT_TRUE(events_->IsPointerOverUI(Vector2{5, 5}));
    back.SetActive(false);
    front.SetActive(false);
    Renderer().CollectRaycastTargets(*scenes_);
    EXPECT_FALSE(events_->IsPointerOverUI(Vector2{5, 5}));
}

TEST_F(PointerEventsTest, ClickNeedsTheReleaseOnTheNodeThatTookThePress) {
    std::vector<std::string> log;
    Node& canvas = AddCanvas("Canvas");
    Node& a = AddImage(canvas, "A", 0, 0, 100, 100);
    a.AddComponent<Recorder>(log);
    // A child without handlers presses its ancestor.
    AddImage(a, "Label", 10, 10, 20, 20);
    AddImage(canvas, "B", 120, 0, 100, 100).AddComponent<Recorder>(log);
    AddImage(canvas, "Plain", 0, 200, 50, 50);
    Step();

    Tap(15, 15);
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up", "A:click"}));

    log.clear();
    Down(50, 50);
    Step();
    Move(150, 50);
    Up(150, 50);
    Step();
    Step();
    // Moving on to B dragged A (it takes drags); the press went with it, and B got nothing.
    EXPECT_EQ(log,
              (std::vector<std::string>{"A:down", "A:begin-drag", "A:drag", "A:up", "A:end-drag"}));

    log.clear();
    Tap(10, 210);
    EXPECT_TRUE(log.empty());
    // A cancelled press lets go without a click.
    Down(15, 15);
    Step();
    Cancel(15, 15);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up"}));
}

TEST_F(PointerEventsTest, AClickHandlerPressedAndReleasedElsewhereDoesNotClick) {
    std::vector<std::string> log;
    Node& canvas = AddCanvas("Canvas");
    AddImage(canvas, "A", 0, 0, 100, 100).AddComponent<ClickRecorder>(log);
    AddImage(canvas, "B", 120, 0, 100, 100).AddComponent<ClickRecorder>(log);
    Step();
    events_->SetPixelDragThreshold(1000);
    Down(50, 50);
    Step();
    Move(150, 50);
    Step();
    Up(150, 50);
    Step();
    EXPECT_TRUE(log.empty());
    // Away and back again still clicks.
    Down(50, 50);
    Step();
    Move(150, 50);
    Step();
    Move(60, 50);
    Step();
    Up(60, 50);
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"A:click"});
}

TEST_F(PointerEventsTest, ADragPastItsThresholdStartsADragAndSuppressesTheClick) {
    std::vector<std::string> log;
    Node& canvas = AddCanvas("Canvas");
    Node& list = AddImage(canvas, "List", 0, 0, 200, 200);
    Recorder& recorder = list.AddComponent<Recorder>(log);
    AddImage(list, "Item", 0, 0, 100, 100).AddComponent<ClickRecorder>(log);
    Step();

    // Within the threshold (10 pixels) a move is no drag, and the click still comes.
    Down(50, 50);
    Step();
    Move(59, 50);
    Step();
    Up(59, 50);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"List:down", "List:up", "Item:click"}));

    log.clear();
    Down(50, 50);
    Step();
    Move(55, 50);
    Step();
    Move(62, 50);
    Step();
    Move(70, 52);
    Step();
    Up(70, 52);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"List:down", "List:begin-drag", "List:drag",
                                             "List:drag", "List:up", "List:end-drag"}));
    EXPECT_EQ(recorder.pressPosition, (Vector2{50, 50}));
    EXPECT_EQ(recorder.lastPosition, (Vector2{70, 52}));
}

TEST_F(PointerEventsTest, ADragStartedUnderAButtonReleasesItsPressAtOnce) {
    std::vector<std::string> log;
    Node& canvas = AddCanvas("Canvas");
    Node& list = AddImage(canvas, "List", 0, 0, 200, 200);
    list.AddComponent<Recorder>(log);
    Button& button = AddImage(list, "Buy", 0, 0, 100, 100).AddComponent<Button>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    Step();
    Down(50, 50);
    Step();
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Pressed);
    Move(80, 50);
    Step();
    EXPECT_FALSE(button.IsPressed());
    Up(80, 50);
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"List:begin-drag", "List:drag", "List:end-drag"}));
}

TEST_F(PointerEventsTest, AScriptedTapOnAButtonPathClicksIt) {
    Node& canvas = AddCanvas("MainCanvas");
    Node& bar = AddRect(canvas, "Bottom", 0, 0, 240, 80);
    AddImage(bar, "Other", 0, 0, 100, 80).AddComponent<Button>();
    Button& play = AddImage(bar, "Play", 140, 0, 100, 80).AddComponent<Button>();
    int clicks = 0;
    Disposable subscription = play.OnClick().Subscribe([&] { ++clicks; });
    Step();

    std::string error;
    std::optional<InputScript> script = InputScript::Parse(
        R"({"steps": [{"waitFrames": 1}, {"tap": "MainCanvas/Bottom/Play"}]})", error);
    ASSERT_TRUE(script) << error;
    auto locator = std::make_shared<CanvasPointLocator>(scenes_);
    EXPECT_EQ(locator->Locate("MainCanvas/Bottom/Play"), (Vector2{190, 40}));
    EXPECT_FALSE(locator->Locate("MainCanvas/Missing"));
    ScriptedInput driver(std::move(*script), input_->SharedQueue(), locator);
    for (int i = 0; i < 5; ++i) {
        driver.Update(1.0 / 60);
        Step();
    }
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, AScriptWaitsForAButtonUntilItsScreenTakesInput) {
    Node& canvas = AddCanvas("MainCanvas");
    Node& bar = AddRect(canvas, "Bottom", 0, 0, 240, 80);
    CanvasGroup& group = bar.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Button& play = AddImage(bar, "Play", 140, 0, 100, 80).AddComponent<Button>();
    int clicks = 0;
    Disposable subscription = play.OnClick().Subscribe([&] { ++clicks; });
    Step();

    std::string error;
    std::optional<InputScript> script = InputScript::Parse(
        R"({"steps": [{"waitFor": "MainCanvas/Bottom/Play"}, {"tap": "MainCanvas/Bottom/Play"}]})",
        error);
    ASSERT_TRUE(script) << error;
    auto locator = std::make_shared<CanvasPointLocator>(scenes_);
    ScriptedInput driver(std::move(*script), input_->SharedQueue(), locator);
    auto play5 = [&] {
        for (int i = 0; i < 5; ++i) {
            driver.Update(1.0 / 60);
            Step();
        }
    };
    play5();
    EXPECT_EQ(driver.StepIndex(), 0u) << "a group that refuses input holds the wait";
    group.SetInteractable(true);
    group.SetBlocksRaycasts(false);
    play5();
    EXPECT_EQ(driver.StepIndex(), 0u) << "so does one that lets taps through";
    group.SetBlocksRaycasts(true);
    play5();
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
