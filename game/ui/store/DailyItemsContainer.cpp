/*
 * Shows the daily offers, a separate free card and a countdown. Init creates the items and then
 * subscribes to the store manager, whose updates run CreateItems again. The free card is a fixed
 * reference, not one of the created cards, so InitFreeItem follows both creation and update.
 */
#include "game/ui/store/DailyItemsContainer.h"

#include <utility>

#include "common/format/DateUtils.h"
#include "platform/async/Forget.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

void DailyItemsContainer::VisitFields(Platform::FieldVisitor& fields) {
    BaseItemsContainerOf::VisitFields(fields);
    fields("freeItem", freeItem)("timerText", timerText)("timerLocalizeKey", timerLocalizeKey);
}

Platform::Task<> DailyItemsContainer::Init() {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    // Localized once per Init and reused by Update on each call, so a changed language shows only
    // after the next Init.
    timerLocalize_ = ZazeZode::Modules::Localization::LocalizationUtils::Localize(timerLocalizeKey);
    Platform::Task<> create = CreateItems();
    co_await std::move(create);
    if (ZazeZode::UI::ScreenDisposables* disposables = GetScreenDisposables()) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        disposables->Disp().Add(GetStoreManager().ItemsUpdated().Subscribe([this, weak] {
            if (!weak.expired()) Platform::Forget(CreateItems());
        }));
    }
}

Platform::Task<> DailyItemsContainer::CreateItems() {
    CreateItemsFrom(GetStoreState().DailyStoreItems(), Source);
    InitFreeItem();
    co_return;
}

void DailyItemsContainer::UpdateItems() {
    BaseItemsContainerOf::UpdateItems();
    InitFreeItem();
}

void DailyItemsContainer::InitFreeItem() {
    BaseStoreItemController* card = freeItem.Get();
    const Economy::StoreState::Item& entry = GetStoreState().FreeStoreItem();
    if (card == nullptr) return;
    // With no free entry the card is hidden and not started; with one it is shown first, then
    // started.
    card->GetNode().SetActive(entry != nullptr);
    if (entry) card->Init(std::make_shared<const StoreItemParams>(entry), {}, false);
}

void DailyItemsContainer::Update(const Platform::FrameTime& /*time*/) {
    Platform::TextLabel* text = timerText.Get();
    // Update can be called before injection, and the store config and state are read only after
    // it.
    if (text == nullptr || !IsInjected()) return;
    // Timer() is subtracted from the configured length: a length of 100 with the timer at 40
    // leaves 60.
    const float left = static_cast<float>(GetStoreConfig().UpdateTimer) - GetStoreState().Timer();
    text->SetText(timerLocalize_ + " " + ZazeZode::Common::DateUtils::BuildHHMMSS(left));
}

}  // namespace Tarnwell::Game::UI
