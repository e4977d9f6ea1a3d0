#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/controls/ScrollRect.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/canvas/controls/Toggle.h"
#include "platform/engine/ComponentRegistry.h"
#include "tests/platform/canvas/PointerFixture.h"

namespace {

using namespace Platform;
using CanvasTests::PointerWorld;

class ControlsTest : public PointerWorld {};

TEST_F(ControlsTest, ButtonRunsItsListenersThenOnClickOnlyWhileInteractable) {
    Node& canvas = AddCanvas("Canvas");
    Node& node = AddImage(canvas, "Button", 0, 0, 100, 100);
    Button& button = node.AddComponent<Button>();
    std::vector<std::string> order;
    Button::ListenerId second = 0;
    button.AddListener([&] {
        order.push_back("first");
        // Changes to the list take effect from the next click.
        button.RemoveListener(second);
    });
    second = button.AddListener([&] { order.push_back("second"); });
    Disposable subscription = button.OnClick().Subscribe([&] { order.push_back("onClick"); });
    Step();

    Tap(50, 50);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "onClick"}));
    EXPECT_EQ(button.ListenerCount(), 1u);

    order.clear();
    button.SetInteractable(false);
    Tap(50, 50);
    button.Press();
    EXPECT_TRUE(order.empty());
    // Invoked directly, the event runs whatever the state.
    button.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "onClick"}));

    // A group above that forbids interaction disables it too.
    order.clear();
    button.SetInteractable(true);
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    Tap(50, 50);
    EXPECT_TRUE(order.empty());
    group.SetInteractable(true);
    Tap(50, 50);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(ControlsTest, SelectableStatesTintTheTargetGraphic) {
    Node& canvas = AddCanvas("Canvas");
    Node& node = AddImage(canvas, "Button", 0, 0, 100, 100);
    Button& button = node.AddComponent<Button>();
    ColorBlock colors;
    colors.normalColor = {1, 1, 1, 1};
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.selectedColor = {0.9f, 0.9f, 0.9f, 1};
    colors.disabledColor = {1, 1, 1, 0.25f};
    button.SetColors(colors);
    CanvasImage& image = *node.GetComponent<CanvasImage>();
    image.SetColor({1, 0, 0, 1});
    Step();
    ASSERT_EQ(button.TargetGraphic(), &image);

    Down(50, 50);
    Step();
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(image.DrawnColor(), (ColorF{0.5f, 0, 0, 1}));
    Up(50, 50);
    Step();
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Selected);
    // A press on nothing deselects.
    Tap(200, 300);
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Normal);
    EXPECT_EQ(image.DrawnColor(), (ColorF{1, 0, 0, 1}));
    // The group's change is seen on the next frame's update.
    canvas.AddComponent<CanvasGroup>().SetInteractable(false);
    Step();
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Disabled);
    EXPECT_EQ(image.DrawnColor(), (ColorF{1, 0, 0, 0.25f}));
    // The colour itself is never touched.
    EXPECT_EQ(image.GetColor(), (ColorF{1, 0, 0, 1}));
}

// The groups' answer is kept between frames; each change below must show at once.
TEST_F(ControlsTest, InteractableFollowsEveryChangeOfTheGroupsAbove) {
    Node& canvas = AddCanvas("Canvas");
    Node& outer = AddRect(canvas, "Outer", 0, 0, 200, 200);
    Node& inner = AddRect(outer, "Inner", 0, 0, 200, 200);
    Node& elsewhere = AddRect(canvas, "Elsewhere", 0, 0, 200, 200);
    Button& button = AddImage(inner, "Button", 0, 0, 100, 100).AddComponent<Button>();
    CanvasGroup& outerGroup = outer.AddComponent<CanvasGroup>();
    Step();
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool interactable;
    };
    const Change changes[] = {
        {"outer group forbids", [&] { outerGroup.SetInteractable(false); }, false},
        {"an inner group ignores the outer one",
         [&] { inner.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true); }, true},
        {"the inner group stops ignoring it",
         [&] { inner.GetComponent<CanvasGroup>()->SetIgnoreParentGroups(false); }, false},
        {"the inner group goes", [&] { Destroy(*inner.GetComponent<CanvasGroup>()); }, false},
        {"the outer group disabled while its node is inactive",
         [&] {
             outer.SetActive(false);
             EXPECT_FALSE(button.IsInteractable());
             outerGroup.SetEnabled(false);
         },
         true},
        {"enabled again", [&] { outerGroup.SetEnabled(true); }, false},
        {"active again", [&] { outer.SetActive(true); }, false},
        {"the button moves out from under it",
         [&] { button.GetNode().SetParent(&elsewhere, false); }, true},
        {"a group on the new parent forbids",
         [&] { elsewhere.AddComponent<CanvasGroup>().SetInteractable(false); }, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        EXPECT_EQ(button.IsInteractable(), change.interactable);
        Step();
        if (button.IsActiveAndEnabled()) {
            EXPECT_EQ(button.CurrentSelectionState() == SelectionState::Disabled,
                      !change.interactable);
        }
    }
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsMarkWhileOn) {
    Node& canvas = AddCanvas("Canvas");
    Node& node = AddImage(canvas, "Toggle", 0, 0, 100, 100);
    Toggle& toggle = node.AddComponent<Toggle>();
    CanvasImage& mark = *AddImage(node, "Mark", 10, 10, 20, 20).GetComponent<CanvasImage>();
    toggle.SetCheckGraphic(&mark);
    std::vector<bool> values;
    Disposable subscription =
        toggle.OnValueChanged().Subscribe([&](bool on) { values.push_back(on); });
    Step();
    EXPECT_FALSE(mark.Enabled());
    Tap(80, 80);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.Enabled());
    Tap(80, 80);
    toggle.SetIsOn(false);  // unchanged: no event
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_TRUE(mark.Enabled());
}

TEST_F(ControlsTest, SliderClampsItsValueAndFollowsThePointer) {
    Node& canvas = AddCanvas("Canvas");
    Node& node = AddImage(canvas, "Slider", 20, 100, 200, 20);
    Slider& slider = node.AddComponent<Slider>();
    Node& area = AddRect(node, "Fill Area", 0, 0, 200, 20);
    RectTransform& fill = *AddImage(area, "Fill", 0, 0, 0, 0).GetRectTransform();
    fill.SetAnchorMin({0, 0});
    fill.SetAnchorMax({0, 1});
    slider.SetFillRect(&fill);
    std::vector<float> values;
    Disposable subscription =
        slider.OnValueChanged().Subscribe([&](float value) { values.push_back(value); });
    Step();

    struct Case {
        float set;
        float expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& test : std::vector<Case>{
             {0.25f, 0.25f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {nan, 1.0f}, {INFINITY, 1.0f}}) {
        slider.SetValue(test.set);
        EXPECT_FLOAT_EQ(slider.Value(), test.expected) << test.set;
        EXPECT_FLOAT_EQ(fill.AnchorMax().x, test.expected) << test.set;
    }
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.0f, 1.0f}));

    // A narrower range pulls the value in; the normalized value follows the range.
    slider.SetMaxValue(0.5f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1.0f);
    slider.SetMaxValue(1.0f);

    // The fill area spans x 20..220 on screen.
    Down(70, 110);
    Step();
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    Move(170, 110);
    Step();
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    Move(400, 110);
    Step();
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    Up(400, 110);
    Step();
}

class ScrollTest : public ControlsTest {
protected:
    // A 100x100 viewport at (50, 50) scrolling a 100x400 column vertically, top aligned.
    ScrollTest() {
        Node& canvas = AddCanvas("Canvas");
        Node& view = AddImage(canvas, "Scroll", 50, 50, 100, 100);
        scroll_ = &view.AddComponent<ScrollRect>();
        Node& content = AddRect(view, "Content", 0, 0, 100, 400);
        content_ = content.GetRectTransform();
        content_->SetAnchorMin({0, 1});
        content_->SetAnchorMax({0, 1});
        content_->SetPivot({0, 1});
        content_->SetAnchoredPosition({0, 0});
        scroll_->SetContent(content_);
        scroll_->SetHorizontal(false);
        subscription_ =
            scroll_->OnValueChanged().Subscribe([this](Vector2 v) { values_.push_back(v); });
        Step();
    }

    // The content follows from where the drag began: the first step crosses the threshold.
    void DragBy(float dy, int steps) {
        Down(100, 100);
        Step();
        for (int i = 1; i <= steps; ++i) {
            Move(100 + i, 100 + dy * static_cast<float>(i) / static_cast<float>(steps));
            Step();
        }
        Up(100 + steps, 100 + dy);
        Step();
    }

    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
    std::vector<Vector2> values_;
    Disposable subscription_;
};

TEST_F(ScrollTest, DragMovesTheContentOnItsAxisAndReportsThePosition) {
    scroll_->SetInertia(false);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1.0f);  // at the top
    DragBy(180, 6);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 150.0f);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0.5f);
    ASSERT_FALSE(values_.empty());
    EXPECT_FLOAT_EQ(values_.back().y, 0.5f);

    // Code moves it too, and the change is reported after the frame's updates.
    values_.clear();
    scroll_->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 300.0f);
    Step();
    EXPECT_EQ(values_.size(), 1u);
    Step();
    EXPECT_EQ(values_.size(), 1u);
}

TEST_F(ScrollTest, ClampedContentStopsAtItsEdgesAndElasticContentSpringsBack) {
    scroll_->SetMovementType(ScrollMovementType::Clamped);
    DragBy(-80, 4);  // past the top
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 0.0f);
    DragBy(500, 5);  // past the bottom
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 300.0f);

    scroll_->SetMovementType(ScrollMovementType::Elastic);
    scroll_->SetVerticalNormalizedPosition(1.0f);
    Step();
    Down(100, 100);
    Step();
    Move(100, 90);
    Step();
    Move(100, 10);
    Step();
    // Dragged 80 past the edge, it gives less than the finger.
    const float pulled = content_->AnchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -80.0f);
    Up(100, 10);
    Step();
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_NEAR(content_->AnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollTest, ReleasedWithSpeedItGlidesOnAndSlowsDown) {
    DragBy(60, 6);
    const float released = content_->AnchoredPosition().y;
    EXPECT_GT(scroll_->Velocity().y, 0.0f);
    Step();
    const float first = content_->AnchoredPosition().y - released;
    for (int i = 0; i < 10; ++i) Step();
    const float before = content_->AnchoredPosition().y;
    Step();
    const float later = content_->AnchoredPosition().y - before;
    EXPECT_GT(first, 0.0f);
    EXPECT_GT(later, 0.0f);
    EXPECT_LT(later, first);
    // A new press stops it.
    Down(100, 100);
    Step();
    EXPECT_EQ(scroll_->Velocity(), Vector2::Zero());
    Up(100, 100);
    Step();
}

class InputFieldTest : public ControlsTest {
protected:
    InputFieldTest() {
        Node& canvas = AddCanvas("Canvas");
        Node& node = AddImage(canvas, "Name", 0, 0, 200, 40);
        field_ = &node.AddComponent<InputField>();
        label_ = &AddRect(node, "Text", 0, 0, 200, 40).AddComponent<TextLabel>();
        label_->SetRaycastTarget(false);
        placeholder_ = &AddRect(node, "Hint", 0, 0, 200, 40).AddComponent<TextLabel>();
        placeholder_->SetRaycastTarget(false);
        field_->SetTextComponent(label_);
        field_->SetPlaceholder(placeholder_);
        AddImage(canvas, "Elsewhere", 0, 200, 100, 100);
        changes_ = field_->OnValueChanged().Subscribe(
            [this](const std::string& t) { changed_.push_back(t); });
        ends_ =
            field_->OnEndEdit().Subscribe([this](const std::string& t) { ended_.push_back(t); });
        Step();
    }

    void Type(const std::string& text, std::vector<InputKey> keys = {}) {
        InputEvent typed;
        typed.kind = InputEventKind::Text;
        typed.text = text;
        input_->Queue().Push(typed);
        for (InputKey key : keys) {
            InputEvent pressed;
            pressed.kind = InputEventKind::Key;
            pressed.key = key;
            input_->Queue().Push(pressed);
        }
        Step();
    }

    InputField* field_ = nullptr;
    TextLabel* label_ = nullptr;
    TextLabel* placeholder_ = nullptr;
    std::vector<std::string> changed_;
    std::vector<std::string> ended_;
    Disposable changes_;
    Disposable ends_;
};

TEST_F(InputFieldTest, TakesTypedTextOnlyWhileFocused) {
    EXPECT_TRUE(placeholder_->Enabled());
    Type("ignored");
    EXPECT_EQ(field_->Text(), "");

    Tap(100, 20);
    EXPECT_TRUE(field_->IsFocused());
    Step();
    EXPECT_TRUE(input_->TextInputActive());
    Type("Hé");
    Type("llo");
    EXPECT_EQ(field_->Text(), "Héllo");
    EXPECT_EQ(label_->Text(), "Héllo");
    EXPECT_FALSE(placeholder_->Enabled());
    EXPECT_EQ(changed_, (std::vector<std::string>{"Hé", "Héllo"}));

    // Pressing elsewhere ends the edit.
    Tap(50, 250);
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_FALSE(input_->TextInputActive());
    EXPECT_EQ(ended_, std::vector<std::string>{"Héllo"});
}

TEST_F(InputFieldTest, KeepsValidPrintableTextWithinItsLimit) {
    field_->SetCharacterLimit(4);
    Tap(100, 20);
    Type("a\x01\xff\xc3");  // a control character, a stray byte and a cut sequence
    EXPECT_EQ(field_->Text(), "a");
    Type("бвгд");
    EXPECT_EQ(field_->Text(), "aбвг");
    // Backspace takes the whole last character.
    Type("", {InputKey::Backspace});
    EXPECT_EQ(field_->Text(), "aбв");
    Type("", {InputKey::Backspace, InputKey::Backspace, InputKey::Backspace, InputKey::Backspace});
    EXPECT_EQ(field_->Text(), "");
    EXPECT_TRUE(placeholder_->Enabled());
    // Code goes through the same limit.
    field_->SetText("abcdef");
    EXPECT_EQ(field_->Text(), "abcd");
}

TEST_F(InputFieldTest, ReturnSubmitsAndEndsTheEdit) {
    std::vector<std::string> submitted;
    Disposable subscription =
        field_->OnSubmit().Subscribe([&](const std::string& t) { submitted.push_back(t); });
    Tap(100, 20);
    Type("ok", {InputKey::Return});
    EXPECT_EQ(submitted, std::vector<std::string>{"ok"});
    EXPECT_EQ(ended_, std::vector<std::string>{"ok"});
    EXPECT_FALSE(field_->IsFocused());
    // Not interactable: a press does not focus it.
    field_->SetInteractable(false);
    Tap(100, 20);
    EXPECT_FALSE(field_->IsFocused());
}

TEST(CanvasControls, AreNameableInPrefabs) {
    ComponentRegistry registry;
    RegisterCanvasComponents(registry);
    for (const char* name :
         {"Platform.Button, Platform", "Platform.Toggle, Platform", "Platform.Slider, Platform",
          "Platform.ScrollRect, Platform", "Platform.InputField, Platform"}) {
        EXPECT_NE(registry.Find(name), nullptr) << name;
    }
}

}  // namespace
