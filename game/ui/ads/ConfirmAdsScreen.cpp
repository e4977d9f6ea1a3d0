/*
 * Fills the alert from the config row of the item it was opened with, connects its two buttons and
 * then lets the base class show it. The item comes from the screen's parameters; without
 * parameters or a row, the picture and texts are left untouched. A successful ad passes the item
 * to the progress items manager before closing, while the close button only closes.
 */
#include "game/ui/ads/ConfirmAdsScreen.h"

#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

void ConfirmAdsScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("itemViewController", itemViewController)("titleText", titleText);
    fields("descriptionText", descriptionText);
    fields.Required("adsButton", adsButton);
    fields("closeButton", closeButton);
}

void ConfirmAdsScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    mergeConfig_ = resolver.Resolve<ZazeZode::Game::MergeConfig>();
    progressItemsManager_ = resolver.Resolve<Board::ProgressItemsManager>();
}

Platform::Task<> ConfirmAdsScreen::Show(bool fast) {
    const ZazeZode::Game::MergeItemData* row =
        Params() ? mergeConfig_->Get(Params()->ItemSaveData.DataId) : nullptr;
    if (row != nullptr) {
        const auto* look = row->GetComponent<ZazeZode::Game::MergeItemViewComponent>();
        if (Main::SkeletonOrImageController* view = itemViewController.Get(); view && look) {
            // The picture is not awaited, so the alert opens without waiting for it.
            Platform::Forget(view->Init(look->Asset));
        }
        if (const auto* description = row->GetComponent<ZazeZode::Game::DescriptionComponent>()) {
            if (Platform::TextLabel* title = titleText.Get()) {
                title->SetText(LocalizationUtils::Localize(description->Name));
            }
            if (Platform::TextLabel* text = descriptionText.Get()) {
                text->SetText(LocalizationUtils::Localize(description->Description));
            }
        }
    }
    if (AdsButton* ads = adsButton.Get()) {
        Platform::Forget(ads->Init());
        ads->Initialize(Source, {}, 0.0F);
        // Both handlers are connected before the base show is awaited, so a press that comes while
        // the screen is still opening is already heard.
        SubscribeWhileAlive(ads->OnSuccess(), &ConfirmAdsScreen::OnAdsSuccess);
    }
    if (ZazeZode::UI::UIButton* close = closeButton.Get()) {
        SubscribeWhileAlive(close->OnClick(), &ConfirmAdsScreen::OnClose);
    }
    Platform::Task<> show = BaseScreenOf::Show(fast);
    co_await std::move(show);
}

void ConfirmAdsScreen::OnAdsSuccess() {
    // The save data is read from the parameters before the close begins; the null argument gives
    // the manager nothing beyond the item itself.
    if (Params()) progressItemsManager_->TakeRewardItem(Params()->ItemSaveData, nullptr);
    Platform::Forget(CloseCurrentScreen(false));
}

void ConfirmAdsScreen::OnClose() {
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI
