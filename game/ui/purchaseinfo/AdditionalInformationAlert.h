/*
 * Declares the alert as a bottom-moving screen whose widgets, text keys and timing are public
 * fields handed to the field visitor, while the resolved services and the restore flag stay
 * private. The screen callbacks use these in order: injection, instantiation, before show, after
 * show. The button handlers then work with what those steps left behind.
 */
#pragma once

#include <memory>
#include <string>

#include "common/device/NativeUtils.h"
#include "common/utils/AsyncResult.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "game/ui/purchaseinfo/AdditionalInformationAlertParam.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "services/purchasing/IPurchasingManager.h"
#include "services/purchasing/InAppPurchasingConfig.h"
#include "ui/screens/BottomMoveScreenOf.h"
#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIButtonLoading.h"

namespace Tarnwell::Game::UI {

// What the player should know before paying: the game's icon and name, a description, the
// terms of use and the privacy policy in the browser, and a restore of purchases (hidden
// unless a layout shows it).
class AdditionalInformationAlert final
    : public ZazeZode::UI::BottomMoveScreenOf<AdditionalInformationAlertParam> {
    BUNKER_TYPE("Tarnwell.Game.UI", AdditionalInformationAlert, "Tarnwell")

public:
    // Both placeholders must stay in the text: ShowErrorNotification passes the position found for
    // each straight to replace, which throws when the position is past the end.
    static constexpr const char* ErrorDescriptionFormat = "error code: {0}; error message: {1}";

    // Any of these references may be empty; the code checks each one before use, so a layout can
    // leave a widget out and lose only that widget's part.
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> iconImage;
    Platform::ComponentRef<ZazeZode::UI::UIButton> backgroundCloseButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> termsButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> privacyButton;
    Platform::ComponentRef<ZazeZode::UI::UIButtonLoading> restorePurchasesButton;
    Platform::ComponentRef<Platform::TextLabel> title;
    Platform::ComponentRef<Platform::TextLabel> description;
    Platform::ComponentRef<Platform::TextLabel> restorePurchasesButtonText;
    Platform::ComponentRef<Platform::TextLabel> termsButtonText;
    Platform::ComponentRef<Platform::TextLabel> privacyButtonText;
    // How long a finished restore waits before its button returns to Idle. It also lengthens the
    // time in which new presses are ignored.
    float transitionDuration = 0.2F;
    // These keys are looked up each time the alert is about to show, so a language changed between
    // two shows is picked up by the next one.
    std::string titleKey = "TWGC_ADDITIONAL_INFORMATION_HEADER";
    std::string gameDescriptionKey = "TWGC_ADDITIONAL_INFORMATION_DESCRIPTION";
    std::string errorNotificationKey = "TWGC_PURCHASES_RESTORE_ERROR";
    std::string termsButtonKey = "TWGC_ADDITIONAL_INFORMATION_TERMS";
    std::string privacyButtonKey = "TWGC_ADDITIONAL_INFORMATION_PRIVACY_POLICY";
    std::string restorePurchasesButtonKey = "TWGC_ADDITIONAL_INFORMATION_RECOVER_PURCHASES";

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAfterInstantiate(std::shared_ptr<const ZazeZode::UI::ScreenElement> element) override;
    void OnBeforeShow() override;
    void OnAfterShow() override;

    void OnTermsButtonClicked();
    void OnPrivacyButtonClicked();
    Platform::Task<> OnRestorePurchasesButtonClicked();
    // A failure shows the notification screen with its code and message.
    void ShowErrorNotification(const ZazeZode::Common::Utils::AsyncResult<>& result);

private:
    std::string Translate(const std::string& term) const;
    std::string Upper(const std::string& term) const;
    void OnBackgroundClicked();
    void Open(const std::string& url);

    // Filled by Inject and possibly null afterwards, so new uses need a check as well.
    std::shared_ptr<ZazeZode::Core::ILocalizationManager> localization_;
    std::shared_ptr<ZazeZode::Modules::Purchasing::IPurchasingManager> purchasingManager_;
    std::shared_ptr<const ZazeZode::Modules::Purchasing::InAppPurchasingConfig> config_;
    std::shared_ptr<ZazeZode::Common::NativeUtils> native_;
    // True from an accepted restore press until the delay after its result has ended.
    bool restoring_ = false;
};

}  // namespace Tarnwell::Game::UI
