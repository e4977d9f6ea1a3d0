/*
 * Shows what one storage holds and follows the storages manager while the screen lives. Show finds
 * the item's row, sets the picture and labels, lets InitItems fill the places, then subscribes to
 * the close button, the manager's changes and the two signals of each place. A press on a place
 * comes back here as TakeItem or ShowLockAlert, and a change reported by the manager runs
 * InitItems again. The screen asks the manager to change the storage and never edits the record
 * itself.
 */
#include "game/ui/storages/StorageScreen.h"

#include <utility>

#include "game/board/model/alerts/BlackAlertInfo.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/MessageBus.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

void StorageScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("viewController", viewController)("titleText", titleText);
    fields("descriptionText", descriptionText)("slots", slots);
    fields.Required("closeButton", closeButton);
    fields("lockLocalizeKey", lockLocalizeKey);
}

void StorageScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    // Any of the three may be null, so each use below checks first. Without the manager InitItems
    // returns before touching a place; without the bus no lock alert is published.
    storagesManager_ = resolver.ResolveOptional<Board::StoragesManager>();
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
    bus_ = resolver.ResolveOptional<Platform::MessageBus>();
}

void StorageScreen::OnClose() {
    Platform::Forget(CloseCurrentScreen(false));
}

void StorageScreen::OnChange(const ZazeZode::Game::MergeItemKey& /*changed*/) {
    // The key is ignored: a change in any storage refills all the places, since level and capacity
    // are read again as well.
    InitItems();
}

Platform::Task<> StorageScreen::Show(bool fast) {
    storage_ = storagesManager_ && Params()
                   ? storagesManager_->GetStorageSaveData(Params()->ItemKey)
                   : nullptr;
    const auto* row = itemStorageService_ && Params()
                          ? itemStorageService_->GetItemData(Params()->ItemKey.ToString())
                          : nullptr;
    if (Main::UIItemViewController* view = viewController.Get(); view && row) {
        // Started without waiting, so a slow picture does not hold back the labels and places.
        Platform::Forget(
            view->Init(row->GetComponent<ZazeZode::Game::MergeItemViewComponent>(), true));
    }
    const auto* description =
        row ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (Platform::TextLabel* label = titleText.Get()) {
        // A missing row or component clears the label, so text from the prefab or an earlier show
        // does not stay.
        label->SetText(description ? LocalizationUtils::Localize(description->Name)
                                   : std::string());
    }
    if (Platform::TextLabel* label = descriptionText.Get()) {
        label->SetText(description ? LocalizationUtils::Localize(description->Description)
                                   : std::string());
    }
    InitItems();
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &StorageScreen::OnClose);
    }
    if (storagesManager_)
        SubscribeWhileAlive(storagesManager_->OnChange(), &StorageScreen::OnChange);
    for (Platform::ComponentRef<StorageSlotController>& ref : slots) {
        if (StorageSlotController* slot = ref.Get()) {
            SubscribeWhileAlive(slot->OnTakeItem(), &StorageScreen::TakeItem);
            SubscribeWhileAlive(slot->OnLockedSlot(), &StorageScreen::ShowLockAlert);
        }
    }
    Platform::Forget(BaseScreenOf::Show(fast));
    co_return;
}

void StorageScreen::InitItems() {
    if (!storagesManager_ || !Params()) return;
    // Re-read: the record may have moved since the show.
    storage_ = storagesManager_->GetStorageSaveData(Params()->ItemKey);
    const int level = storagesManager_->StorageLevel(Params()->ItemKey);
    const int capacity = storagesManager_->GetSlots(Params()->ItemKey, level);
    // Place i shows item i of the record and is open while i is below the capacity. With five
    // places, two items and a capacity of 3, places 0 and 1 hold items, 2 is open and empty, 3 and
    // 4 are locked.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        StorageSlotController* slot = slots[i].Get();
        if (slot == nullptr) continue;
        std::optional<ZazeZode::Game::MergeItemKey> key;
        const ZazeZode::Game::MergeItemViewComponent* view = nullptr;
        if (storage_ != nullptr && i < storage_->Items.size()) {
            key = storage_->Items[i];
            const auto* row =
                itemStorageService_ ? itemStorageService_->GetItemData(key->ToString()) : nullptr;
            // An item without a row still passes its key: the place has no picture, but a press
            // can still take the item out.
            view = row ? row->GetComponent<ZazeZode::Game::MergeItemViewComponent>() : nullptr;
        }
        // The index is cast so that the comparison is signed; a negative capacity then locks all
        // the places instead of turning into a huge unsigned number.
        slot->Init(std::move(key), static_cast<int>(i) < capacity, view);
    }
}

void StorageScreen::TakeItem(const ZazeZode::Game::MergeItemKey& key) {
    if (storagesManager_ && storage_ != nullptr) storagesManager_->TakeItem(*storage_, key);
}

void StorageScreen::ShowLockAlert() {
    // The alert names the storage by the text Show put in the title, already localized; without
    // that label the name is empty.
    const std::string name = titleText.Get() ? titleText.Get()->Text() : std::string();
    if (bus_)
        bus_->Publish(Board::BlackAlertInfo{LocalizationUtils::Localize(lockLocalizeKey, {name}),
                                            std::nullopt});
}

}  // namespace Tarnwell::Game::UI
