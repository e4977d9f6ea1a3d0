// Text entry widgets: the input field's four looks and what switches them, the error view
// over it, and the keyboard height that screens follow.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/device/SoftwareKeyboardAreaUtil.h"
#include "platform/canvas/DeviceScreen.h"
#include "platform/canvas/TextLabel.h"
#include "platform/device/IDeviceInfo.h"
#include "platform/reactive/Disposable.h"
#include "tests/platform/canvas/PointerFixture.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/widgets/ErrorInputView.h"
#include "ui/widgets/KeyboardUtility.h"
#include "ui/widgets/StateExtendedInputField.h"

namespace WidgetsTests {
namespace {

using Platform::ColorF;
using ZazeZode::UI::ErrorInputView;
using ZazeZode::UI::KeyboardUtility;
using ZazeZode::UI::StateExtendedInputField;
using State = StateExtendedInputField::State;

const ColorF kEmptyBg{0.1F, 0.1F, 0.1F, 1};
const ColorF kFilledBg{0, 1, 0, 1};
const ColorF kErrorBg{1, 0, 0, 1};
const ColorF kActiveBg{0, 0, 1, 1};

class StateInputFieldTest : public CanvasTests::PointerWorld {
protected:
    StateInputFieldTest() {
        Platform::Node& canvas = AddCanvas("Canvas");
        // Configured before it wakes, as a template's fields are.
        Platform::Node& node = AddImage(canvas, "Field", 0, 0, 200, 40);
        node.SetActive(false);
        background_ = node.GetComponent<Platform::CanvasImage>();
        field_ = &node.AddComponent<StateExtendedInputField>();
        field_->SetTargetGraphic(background_);
        field_->SetTransition(Platform::SelectableTransition::None);
        hint_ = &AddRect(node, "Hint", 0, 0, 200, 40).AddComponent<Platform::TextLabel>();
        hint_->SetRaycastTarget(false);
        field_->SetPlaceholder(hint_);
        field_->emptyFieldColor = kEmptyBg;
        field_->filledFieldColor = kFilledBg;
        field_->errorFieldColor = kErrorBg;
        field_->activeFieldColor = kActiveBg;
        field_->emptyHintTextColor = {0.5F, 0.5F, 0.5F, 1};
        field_->activeHintTextColor = {0.8F, 0.8F, 0.8F, 1};
        field_->errorHintTextColor = {1, 0.5F, 0.5F, 1};
        field_->emptyFieldBgSprite = Platform::AssetReference{"", "art/panel_rounded"};
        field_->activeFieldBgSprite = Platform::AssetReference{"", "art/button_plain"};
        field_->errorFieldBgSprite = Platform::AssetReference{"", "art/button_green"};
        node.SetActive(true);
        AddImage(canvas, "Elsewhere", 0, 200, 100, 100);
        Step();
    }

    void ExpectLook(State state, ColorF background, const std::string& sprite,
                    const std::string& when) {
        EXPECT_EQ(field_->CurrentState(), state) << when;
        EXPECT_EQ(background_->GetColor(), background) << when;
        EXPECT_EQ(background_->SpriteReference().Key(), sprite) << when;
    }

    Platform::CanvasImage* background_ = nullptr;
    StateExtendedInputField* field_ = nullptr;
    Platform::TextLabel* hint_ = nullptr;
};

TEST_F(StateInputFieldTest, ErrorWinsOverFocusWhichWinsOverText) {
    ExpectLook(State::Empty, kEmptyBg, "art/panel_rounded", "at start");
    EXPECT_EQ(hint_->GetColor(), (ColorF{0.5F, 0.5F, 0.5F, 1}));

    field_->SetText("abc");
    Step();
    ExpectLook(State::Empty, kEmptyBg, "art/panel_rounded", "text set by code, no state change");

    Tap(100, 20);
    ExpectLook(State::Active, kActiveBg, "art/button_plain", "focused");
    EXPECT_EQ(hint_->GetColor(), (ColorF{0.8F, 0.8F, 0.8F, 1}));

    field_->SetIsOnError(true);
    ExpectLook(State::Error, kErrorBg, "art/button_green", "focused and in error");
    EXPECT_EQ(hint_->GetColor(), (ColorF{1, 0.5F, 0.5F, 1}));
    field_->SetIsOnError(false);
    ExpectLook(State::Active, kActiveBg, "art/button_plain", "error cleared while focused");

    Tap(50, 250);
    ExpectLook(State::Filled, kFilledBg, "", "focus lost with text");
    field_->SetText("");
    field_->SetIsOnError(true);
    field_->SetIsOnError(false);
    ExpectLook(State::Empty, kEmptyBg, "art/panel_rounded", "emptied");
}

TEST_F(StateInputFieldTest, AFieldWithoutABackgroundImageKeepsItsColours) {
    field_->SetTargetGraphic(nullptr);
    hint_->SetColor({0.3F, 0.2F, 0.1F, 1});
    background_->SetColor({0.4F, 0.4F, 0.4F, 1});
    Tap(100, 20);
    field_->SetIsOnError(true);
    EXPECT_EQ(field_->CurrentState(), State::Error) << "the state still changes";
    EXPECT_EQ(hint_->GetColor(), (ColorF{0.3F, 0.2F, 0.1F, 1}));
    EXPECT_EQ(background_->GetColor(), (ColorF{0.4F, 0.4F, 0.4F, 1}));
}

class ErrorInputViewTest : public WidgetWorld {
protected:
    ErrorInputViewTest() {
        view_ = &Make<ErrorInputView>("View");
        Platform::Node& root = view_->GetNode();
        title_ = &Child(root, "Title").AddComponent<Platform::TextLabel>();
        title_->SetColor({0.5F, 0.5F, 0.5F, 1});
        field_ = &Child(root, "Field").AddComponent<StateExtendedInputField>();
        container_ = &Child(root, "Error");
        errorText_ = &Child(*container_, "Text").AddComponent<Platform::TextLabel>();
        view_->title = Platform::ComponentRef<Platform::TextLabel>(title_);
        view_->titleNormalColor = ColorF::White();
        view_->titleErrorColor = {1, 0, 0, 1};
        view_->inputField = Platform::ComponentRef<StateExtendedInputField>(field_);
        view_->errorTextContainer = Platform::NodeRef(container_);
        view_->errorText = Platform::ComponentRef<Platform::TextLabel>(errorText_);
    }
    static Platform::Node& Child(Platform::Node& parent, const char* name) {
        std::shared_ptr<Platform::Node> node =
            Platform::Node::Create(name, Platform::TransformKind::Rect);
        node->SetParent(&parent, false);
        return *node;
    }

    ErrorInputView* view_ = nullptr;
    Platform::TextLabel* title_ = nullptr;
    StateExtendedInputField* field_ = nullptr;
    Platform::Node* container_ = nullptr;
    Platform::TextLabel* errorText_ = nullptr;
};

TEST_F(ErrorInputViewTest, TheErrorFlagSwitchesTitleFieldAndErrorLineTogether) {
    view_->SetIsError(false);
    EXPECT_TRUE(container_->ActiveSelf()) << "an unchanged flag leaves the template's look";
    EXPECT_EQ(title_->GetColor(), (ColorF{0.5F, 0.5F, 0.5F, 1}));

    view_->SetIsError(true);
    EXPECT_EQ(title_->GetColor(), (ColorF{1, 0, 0, 1}));
    EXPECT_TRUE(field_->IsOnError());
    EXPECT_TRUE(container_->ActiveSelf());
    view_->SetIsError(false);
    EXPECT_EQ(title_->GetColor(), ColorF::White());
    EXPECT_FALSE(field_->IsOnError());
    EXPECT_FALSE(container_->ActiveSelf());
}

TEST_F(ErrorInputViewTest, TheSameMessageIsWrittenOnce) {
    view_->SetErrorMessage("Too short");
    EXPECT_EQ(errorText_->Text(), "Too short");
    errorText_->SetText("changed elsewhere");
    view_->SetErrorMessage("Too short");
    EXPECT_EQ(errorText_->Text(), "changed elsewhere");
    view_->SetErrorMessage(std::nullopt);
    EXPECT_EQ(errorText_->Text(), "");
    EXPECT_FALSE(view_->ErrorMessage().has_value());
}

class PhoneDevice final : public Platform::IDeviceInfo {
public:
    const Platform::DeviceFacts& Facts() const override { return facts_; }
    std::optional<Platform::DisplayFrame> VisibleDisplayFrame() const override { return frame; }

    Platform::DisplayFrame frame{2000, 1900, std::nullopt, false};

private:
    Platform::DeviceFacts facts_;
};

class KeyboardUtilityTest : public WidgetWorld {
protected:
    KeyboardUtilityTest() {
        Build([this](Platform::ContainerBuilder& builder) {
            builder.RegisterInstance(device_).As<Platform::IDeviceInfo>();
            builder.RegisterInstance(
                std::make_shared<ZazeZode::Common::SoftwareKeyboardAreaUtil>(device_));
            builder.RegisterInstance(std::make_shared<Platform::DeviceScreen>(
                Platform::ScreenMetrics{{1000.0F, 2000.0F}}));
        });
        keyboard_ = &Make<KeyboardUtility>("Keyboard");
        subscription_ = keyboard_->OnKeyboardHeightRatioChanged().Subscribe(
            [this](float ratio) { ratios_.push_back(ratio); });
    }

    std::shared_ptr<PhoneDevice> device_ = std::make_shared<PhoneDevice>();
    KeyboardUtility* keyboard_ = nullptr;
    std::vector<float> ratios_;
    Platform::Disposable subscription_;
};

TEST_F(KeyboardUtilityTest, PublishesEachNewHeightOnceAndZeroWhenTheKeyboardCloses) {
    Tick();
    Tick();
    EXPECT_TRUE(ratios_.empty()) << "system bars without a keyboard are no keyboard";

    device_->frame = {2000, 1200, std::nullopt, true};
    Tick();
    Tick();
    Tick();
    EXPECT_EQ(ratios_, std::vector<float>{0.4F});
    EXPECT_FLOAT_EQ(keyboard_->HeightRatio(), 0.4F);

    device_->frame = {2000, 1000, std::nullopt, true};
    Tick();
    device_->frame = {2000, 1900, std::nullopt, false};
    Tick();
    Tick();
    EXPECT_EQ(ratios_, (std::vector<float>{0.4F, 0.5F, 0.0F}));
}

}  // namespace
}  // namespace WidgetsTests
