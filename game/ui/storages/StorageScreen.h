/*
 * Declares a screen that borrows its storage record from StoragesManager and keeps no copy of the
 * items. The places are told what to show through InitItems and answer through TakeItem and
 * ShowLockAlert, so the order of calls is Show first, then any number of refreshes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/storages/StoragesManager.h"
#include "game/ui/main/UIItemViewController.h"
#include "game/ui/params/StorageScreenParams.h"
#include "game/ui/storages/StorageSlotController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Platform {
class MessageBus;
}

namespace Tarnwell::Game::UI {

// An owned storage's places: what it keeps, the free places of its level and the locked
// ones. A kept item pressed goes back onto the board; a locked place pressed says so.
class StorageScreen final : public ZazeZode::UI::BaseScreenOf<StorageScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI", StorageScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<Main::UIItemViewController> viewController;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<Platform::TextLabel> descriptionText;
    // The order matters: the index here is also the index into the record's items and is compared
    // with the capacity, so the locked places are the last ones.
    std::vector<Platform::ComponentRef<StorageSlotController>> slots;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    // Localization key of the locked place's alert; the storage's title is passed as its argument.
    std::string lockLocalizeKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Show(bool fast) override;

    void InitItems();
    void TakeItem(const ZazeZode::Game::MergeItemKey& key);
    void ShowLockAlert();

private:
    void OnClose();
    void OnChange(const ZazeZode::Game::MergeItemKey& changed);

    std::shared_ptr<Board::StoragesManager> storagesManager_;
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::shared_ptr<Platform::MessageBus> bus_;
    // Not owned, and null without a manager, params or a record. The record may move when storages
    // change, so InitItems looks it up again on each refresh; do not keep copies of this pointer.
    const Board::StorageSaveData* storage_ = nullptr;
};

}  // namespace Tarnwell::Game::UI
