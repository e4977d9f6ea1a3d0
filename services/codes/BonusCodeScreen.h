#pragma once

#include <memory>
#include <string>

#include "core/contracts/codes/ICodeValidator.h"
#include "core/contracts/codes/ICodesManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/TextLabel.h"
#include "platform/device/IClipboard.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BottomMoveScreenOf.h"
#include "ui/widgets/ErrorInputView.h"
#include "ui/widgets/KeyboardUtility.h"
#include "ui/widgets/StateExtendedInputField.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIButtonLoading.h"

namespace ZazeZode::Modules::KALDOCodes {

// The bonus-code sheet the settings screen opens: the clipboard's code (or bonus link) is
// pasted when it opens, the apply button redeems what the field holds, a paste button pastes
// again. A redeemed code closes the sheet; a failure marks the field and shows the failure's
// code in a notification.
class BonusCodeScreen final : public UI::BottomMoveScreen {
    BUNKER_TYPE("ZazeZode.Modules.KALDOCodes", BonusCodeScreen, "ZazeZode.Modules.KALDOCodes")

public:
    enum class State { Idle = 0, Loading = 1, Success = 2 };

    Platform::ComponentRef<UI::KeyboardUtility> keyboardWatcher;
    Platform::ComponentRef<Platform::RectTransform> couponFieldRoot;
    float keyboardOffset = 0.0F;
    Platform::ComponentRef<Platform::RectTransform> activateButtonContainer;
    Platform::ComponentRef<Platform::CanvasGroup> activateButtonGroup;
    Platform::ComponentRef<UI::UIButtonLoading> applyButton;
    Platform::ComponentRef<UI::UIButton> pasteButton;
    Platform::ComponentRef<Platform::TextLabel> pasteText;
    Platform::ComponentRef<Platform::Graphic> pasteUnderline;
    Platform::ColorF bufferNormalColor{1.0F, 1.0F, 1.0F, 1.0F};
    Platform::ColorF bufferLoadingColor{0.6F, 0.6F, 0.6F, 1.0F};
    Platform::ColorF textNormalColor{1.0F, 1.0F, 1.0F, 1.0F};
    Platform::ColorF textLoadingColor{0.6F, 0.6F, 0.6F, 1.0F};
    Platform::ComponentRef<UI::StateExtendedInputField> inputField;
    Platform::ComponentRef<UI::ErrorInputView> errorView;
    float transitionStep = 0.2F;
    float successViewDelay = 3.0F;
    float activateButtonFadeStep = 0.1F;
    std::string failedTitleKey = "BONUS_CODE_FAILED_TITLE";
    std::string failedDescriptionKey = "BONUS_CODE_FAILED_DESCRIPTION";

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;

    // Puts the clipboard's text into the field; in start mode a text that is neither code nor
    // link is cleared, otherwise it fails with code -1.
    void Paste(bool startMode);
    Platform::Task<> Apply();
    void Fail(std::int64_t code);
    void SetState(State state);
    void OnKeyboardHeight(float ratio, bool atOnce = false);

    State CurrentState() const { return state_; }
    bool IsLoaderActive() const { return loaderActive_; }

private:
    void OnPasteClick();
    void OnKeyboardHeightChanged(float ratio);
    void OnTextChanged();
    static Platform::Task<> ReturnToIdle(std::weak_ptr<BaseScreen> weak, float delay);
    std::string Text(const std::string& term, const std::string& parameter = {}) const;

    std::shared_ptr<Core::ICodesManager> codes_;
    std::shared_ptr<Core::ICodeValidator> validator_;
    std::shared_ptr<Platform::IClipboard> clipboard_;
    std::shared_ptr<Core::ILocalizationManager> localization_;
    State state_ = State::Idle;
    bool loaderActive_ = false;
};

}  // namespace ZazeZode::Modules::KALDOCodes
