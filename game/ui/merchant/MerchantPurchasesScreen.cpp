/*
 * Opens a merchant's screen and builds its offers by copying a template. Show creates the slots
 * first, awaits the picture, sets the name, awaits the base class's Show and only then subscribes
 * the close button. CreateSlots joins two sources: the merchant's saved slots say what is offered,
 * and the rewards component of its item data describes those slots. Each copy is injected, then
 * initialised with the screen's subscriptions.
 */
#include "game/ui/merchant/MerchantPurchasesScreen.h"

#include <utility>

#include "game/board/model/progress/MerchantItemSaveData.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/data/progress/MerchantRewardsComponent.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

void MerchantPurchasesScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("skeleton", skeleton)("itemsParent", itemsParent);
    fields.Required("slotTemplate", slotTemplate);
    fields("nameText", nameText);
    fields.Required("closeButton", closeButton);
}

void MerchantPurchasesScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
    progressItemsManager_ = resolver.ResolveOptional<Board::ProgressItemsManager>();
    resolver_ = &resolver;
}

void MerchantPurchasesScreen::OnClose() {
    Platform::Forget(CloseCurrentScreen(true));
}

Platform::Task<> MerchantPurchasesScreen::Show(bool fast) {
    const auto* row = itemStorageService_ && Params()
                          ? itemStorageService_->GetItemData(Params()->ItemSaveData.DataId)
                          : nullptr;
    // The offers are built before the first wait, so they don't depend on how long the picture
    // takes to load.
    CreateSlots();
    const auto* view = row ? row->GetComponent<ZazeZode::Game::MergeItemViewComponent>() : nullptr;
    if (Main::SkeletonOrImageController* picture = skeleton.Get(); picture && view) {
        Platform::Task<> shown = picture->Init(view->Asset);
        co_await std::move(shown);
    }
    const auto* description =
        row ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (Platform::TextLabel* label = nameText.Get(); label && description) {
        label->SetText(
            ZazeZode::Modules::Localization::LocalizationUtils::Localize(description->Name));
    }
    Platform::Task<> show = BaseScreenOf::Show(fast);
    co_await std::move(show);
    // The close button is wired after the base Show completes, so a click during the opening
    // doesn't reach OnClose.
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &MerchantPurchasesScreen::OnClose);
    }
}

void MerchantPurchasesScreen::CreateSlots() {
    // Show calls this each time, so the copies of the previous one are destroyed first; otherwise
    // offers would pile up. The template itself is never in slots_.
    for (MerchantPurchaseController* offer : slots_) Platform::Destroy(offer->GetNode());
    slots_.clear();
    if (!Params() || !progressItemsManager_ || !itemStorageService_) return;
    auto merchant = std::dynamic_pointer_cast<Board::MerchantItemSaveData>(
        progressItemsManager_->GetItem(Params()->ItemSaveData.DataId));
    if (!merchant) return;
    const auto* row = itemStorageService_->GetItemData(Params()->ItemSaveData.DataId);
    const auto* wares =
        row ? row->GetComponent<ZazeZode::Game::MerchantRewardsComponent>() : nullptr;
    MerchantPurchaseController* original = slotTemplate.Get();
    Platform::Node* parent = itemsParent.Get();
    if (wares == nullptr || original == nullptr || parent == nullptr) return;
    // The saved slots lead, not the configured ones. With three saved slots, one of which has no
    // configured match, two offers appear; a configured slot the merchant didn't save gets none.
    for (const auto& [slotId, rewardId] : merchant->Slots) {
        const ZazeZode::Game::MerchantSlotData* slot = nullptr;
        for (const auto& each : wares->Slots) {
            if (each.Id == slotId) {
                slot = &each;
                break;
            }
        }
        if (slot == nullptr) continue;
        Platform::InstantiateParams params;
        params.parent = parent;
        Platform::Node& copy = Platform::Instantiate(original->GetNode(), params);
        copy.SetActive(true);
        // The offer's Init finds its merchant through an injected manager and returns early
        // without one, so injection has to come before Init.
        if (resolver_ != nullptr) Platform::InjectHierarchy(copy, *resolver_);
        auto* offer = copy.GetComponent<MerchantPurchaseController>();
        if (offer == nullptr) continue;
        // Sharing the screen's subscriptions ties each offer's payment and info handlers to the
        // screen, not to the copy.
        offer->Init(Params()->ItemSaveData, *slot, Disp());
        slots_.push_back(offer);
    }
}

}  // namespace Tarnwell::Game::UI
