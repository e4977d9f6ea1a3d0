/*
 * Announces newly opened chains from a queue of ids. Show copies the ids, draws the first chain
 * and only then runs the base show, so the screen is already filled when it appears. Each close
 * press asks ShowItem for the next chain and closes the screen when it returns false. ShowItem
 * takes one id per call and redraws the picture, texts, stats and strip.
 */
#include "game/ui/chain/NewChainScreen.h"

#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/ShowLevelComponent.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Chain {

using ZazeZode::Modules::Localization::LocalizationUtils;

void NewChainScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("itemViewController", itemViewController)("chains", chains);
    fields("itemNameText", itemNameText)("itemDescText", itemDescText);
    fields("closeButton", closeButton);
}

void NewChainScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    chainsConfig_ = resolver.ResolveOptional<ZazeZode::Game::ItemChainsConfig>();
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
}

Platform::Task<> NewChainScreen::Show(bool fast) {
    auto keep = SharedScreen();
    // The record is the caller's; the alert works through its own copy of the queue.
    queue_.clear();
    // Reset along with the queue, so a show without params does not reuse the parent of an earlier
    // one.
    parentItem_ = nullptr;
    if (const auto& params = Params()) {
        queue_.assign(params->Chains.begin(), params->Chains.end());
        parentItem_ = params->Parent;
    }
    Platform::Task<bool> first = ShowItem();
    co_await std::move(first);
    Platform::Task<> shown = BaseScreenOf::Show(fast);
    co_await std::move(shown);
    // Subscribed after the base show has finished, so a press during it does not skip a chain.
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &NewChainScreen::OnCloseClicked);
    }
}

Platform::Task<> NewChainScreen::OnCloseClicked() {
    auto keep = SharedScreen();
    Platform::Task<bool> next = ShowItem();
    const bool shown = co_await std::move(next);
    if (!shown) Platform::Forget(CloseCurrentScreen(true));
}

Platform::Task<bool> NewChainScreen::ShowItem() {
    auto keep = SharedScreen();
    if (queue_.empty()) co_return false;
    // A copy and not a reference, because pop_front destroys the element and the id is still
    // needed for the lookup.
    const std::string id = queue_.front();
    queue_.pop_front();
    const ZazeZode::Game::ItemChainData* chain = chainsConfig_ ? chainsConfig_->Get(id) : nullptr;
    if (chain == nullptr || !itemStorageService_) co_return false;
    const ZazeZode::Game::MergeItemData* shownItem = nullptr;
    ZazeZode::Game::MergeItemKey shownKey;
    for (const ZazeZode::Game::MergeItemKey& key : chain->Keys) {
        const ZazeZode::Game::MergeItemData* data =
            itemStorageService_->GetItemData(key.ToString());
        // The first grade with this component is the one announced. If grades 1 and 2 lack it and
        // grade 3 has it, grade 3 is shown large and the strip runs from grade 1 to 3.
        if (data && data->GetComponent<ZazeZode::Game::ShowLevelComponent>()) {
            shownItem = data;
            shownKey = key;
            break;
        }
    }
    if (shownItem == nullptr) co_return false;
    if (Main::UIItemViewController* picture = itemViewController.Get()) {
        Platform::Task<> drawn =
            picture->Init(shownItem->GetComponent<ZazeZode::Game::MergeItemViewComponent>(), true);
        co_await std::move(drawn);
    }
    // The screen may have been destroyed while the picture was drawn. The kept reference holds the
    // object but does not undo that, so the widgets are left alone.
    if (IsDestroyed()) co_return false;
    const auto* description = shownItem->GetComponent<ZazeZode::Game::DescriptionComponent>();
    if (Platform::TextLabel* label = itemNameText.Get()) {
        label->SetText(description ? LocalizationUtils::Localize(description->Name) : "");
    }
    if (Platform::TextLabel* label = itemDescText.Get()) {
        label->SetText(description ? LocalizationUtils::Localize(description->Description) : "");
    }
    if (ChainItemInfoController* strip = chains.Get()) {
        // Stats and strip get the same key, so the figures belong to the last picture. CreateItems
        // clears the strip of the chain before.
        strip->CreateStats(shownKey);
        strip->CreateItems(*chain, shownKey, parentItem_);
    }
    co_return true;
}

}  // namespace Tarnwell::Game::UI::Chain
